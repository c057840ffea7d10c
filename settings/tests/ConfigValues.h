// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Config.h"

// The values of the "custom" fixture files: every persisted value differs from its default.
inline void SetCustomGeneralGroup1(Config& c) {
    c.general.AutorunAtStartup = false;
    c.general.DisplayTrayIcon = false;
}
inline void SetCustomLanguage(Config& c) { c.general.LanguageId = 87; }
inline void SetCustomGeneralGroup3(Config& c) {
    c.general.PlaySound = false;
    c.general.ShowOnScreenDisplay = false;
    c.general.OnScreenTransparency = 75;
}
inline void SetCustomStep(Config& c) { c.general.VolumeChangeStep = 10; }
inline void SetCustomPercentage(Config& c) { c.general.ShowPercentageInTrayIcon = false; }
// Files of hot-key class version 0 hold the first fifteen commands' keys.
inline constexpr std::size_t HotKeysOfVersion0 = 15;

inline void SetCustomHotKeys(Config& c, std::size_t count = HotKeyCount) {
    for (std::size_t i = 0; i < count; ++i)
        c.hotKeys.keys[i] = KeySequence(Modifiers(static_cast<std::uint16_t>(i % 15 + 1)), VirtualKey(static_cast<std::uint16_t>(0x70 + i)));
}
inline void SetCustomMouseGroup1(Config& c) {
    c.mouse.IsMouseEnabled = false;
    c.mouse.Modifiers = Modifiers(10);
}
inline void SetCustomMouseButtons(Config& c) { c.mouse.UseMouseButtons = false; }

inline void SetCustomGeneral(Config& c) {
    SetCustomGeneralGroup1(c);
    SetCustomLanguage(c);
    SetCustomGeneralGroup3(c);
    SetCustomStep(c);
    SetCustomPercentage(c);
}
inline Config CustomConfig(std::size_t hotKeys = HotKeyCount) {
    Config c;
    SetCustomGeneral(c);
    SetCustomHotKeys(c, hotKeys);
    SetCustomMouseGroup1(c);
    SetCustomMouseButtons(c);
    return c;
}
// What the custom files of hot-key version 0 hold: the commands added later keep their defaults.
inline Config CustomVersion0Config() { return CustomConfig(HotKeysOfVersion0); }
