// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Key combinations as the test scripts write them: "ctrl+alt+5",
// "ctrl+alt+multiply". Keys: ctrl, alt, shift, a letter or digit, add,
// subtract, multiply, numpad0.

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace KeyNames {

inline WORD VirtualKeyOf(const std::string& name) {
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<WORD>(std::toupper(static_cast<unsigned char>(name[0])));
    const struct {
        const char* name;
        WORD key;
    } named[] = {{"ctrl", VK_CONTROL}, {"alt", VK_MENU},       {"shift", VK_SHIFT},         {"add", VK_ADD},
                 {"subtract", VK_SUBTRACT}, {"multiply", VK_MULTIPLY}, {"numpad0", VK_NUMPAD0}};
    for (const auto& key : named)
        if (name == key.name) return key.key;
    return 0;
}

// The virtual keys of a combination in the order written; empty when one is unknown.
inline std::vector<WORD> Parse(const std::string& keys) {
    std::vector<WORD> parsed;
    for (std::size_t start = 0; start <= keys.size();) {
        const std::size_t end = std::min(keys.find('+', start), keys.size());
        const WORD key = VirtualKeyOf(keys.substr(start, end - start));
        if (!key) return {};
        parsed.push_back(key);
        start = end + 1;
    }
    return parsed;
}

}  // namespace KeyNames
