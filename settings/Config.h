// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/LanguageList.h"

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

// The user's language in the 2.8 numbering, chosen as gettext chooses: the
// first of the preferred languages (LANGUAGE) that has a catalogue among
// `available` (English is built in), else the language of the user's locale
// (LC_ALL, LC_MESSAGES, LANG); English when the table has no entry for it.
int GetUserLanguageId(const LanguageList& available) noexcept;
// The same with the languages that have a catalogue in the default folder.
int GetUserLanguageId() noexcept;
// The "languages" folder beside the executable (see LanguagesFolder.cpp).
std::wstring GetDefaultLanguagesPath() noexcept;
