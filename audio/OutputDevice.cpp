// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/OutputDevice.h"

#include <algorithm>

const OutputDevice* NextAfterDefault(const std::vector<OutputDevice>& outputs) noexcept {
    if (outputs.empty()) return nullptr;
    const auto current = std::find_if(outputs.begin(), outputs.end(), [](const OutputDevice& o) { return o.isDefault; });
    // With a single output the result is that output itself, so a caller that steps through
    // outputs can get the current one back.
    if (current == outputs.end() || current + 1 == outputs.end()) return &outputs.front();
    return &*(current + 1);
}
