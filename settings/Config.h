// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/HotKeyIds.h"
#include "input/KeySequence.h"

#include <array>
#include <cstdint>
#include <string>

// The general options. Defaults are those of a first start.
struct GeneralConfig {
    GeneralConfig();

    bool AutorunAtStartup = true;
    bool DisplayTrayIcon = true;
    bool ShowPercentageInTrayIcon = true;
    int LanguageId;              // a wxWidgets 2.8 language code
    std::wstring LanguagesPath;  // where catalogues are looked for; not stored, not compared
    bool PlaySound = true;
    bool ShowOnScreenDisplay = true;
    std::uint8_t OnScreenTransparency = 40;  // percent
    int VolumeChangeStep = 4;                // percent

    bool operator==(const GeneralConfig& other) const noexcept;
};

// One key sequence per hot-key command, indexed by HotKeyIds.
struct HotKeysConfig {
    std::array<KeySequence, HotKeyCount> keys = GetDefaultHotKeys();

    KeySequence& operator[](HotKeyIds id) { return keys.at(id); }
    const KeySequence& operator[](HotKeyIds id) const { return keys.at(id); }
    bool operator==(const HotKeysConfig&) const noexcept = default;
};

struct MouseConfig {
    bool IsMouseEnabled = true;
    bool UseMouseButtons = true;
    ::Modifiers Modifiers{::Modifiers::Ctrl | ::Modifiers::Alt};

    bool operator==(const MouseConfig&) const noexcept = default;
};

// Every user setting; a plain value.
struct Config {
    GeneralConfig general;
    HotKeysConfig hotKeys;
    MouseConfig mouse;

    bool operator==(const Config&) const noexcept = default;
};

// The language of the user's locale in the 2.8 numbering; English when the
// table has no entry for it.
int GetUserLanguageId() noexcept;
// The "languages" folder beside the executable (see LanguagesFolder.cpp).
std::wstring GetDefaultLanguagesPath() noexcept;
