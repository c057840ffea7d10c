// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/DesktopShortcuts.h"

// Builds the display texts by walking both arrays with one index, so `bound` and `asked` must be
// in the same id order.
std::array<wxString, HotKeyCount> DesktopKeyTexts(const DesktopShortcuts::Triggers& bound,
                                                  const std::array<KeySequence, HotKeyCount>& asked) {
    std::array<wxString, HotKeyCount> texts;
    for (std::size_t id = 0; id < HotKeyCount; ++id) {
        // Skipped entries keep their default empty text.
        if (!bound[id]) continue;
        texts[id] = bound[id]->empty() ? asked[id].ToString() : wxString::FromUTF8(*bound[id]);
    }
    return texts;
}
