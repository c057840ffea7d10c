// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// An output the sound system offers: a speaker, headphones, a USB or HDMI device.
struct OutputDevice {
    std::string id;    // the sound system's own name for it; stable while it exists
    std::string name;  // what the user knows it by, UTF-8
    bool isDefault = false;

    bool operator==(const OutputDevice&) const = default;
};

// The output after the default in `outputs`, wrapping round; the first when
// none is marked default; null when there is none.
const OutputDevice* NextAfterDefault(const std::vector<OutputDevice>& outputs) noexcept;
