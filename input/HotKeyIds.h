// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/KeySequence.h"

#include <wx/string.h>

#include <array>

// The commands that can have a hot key; the values index the hot-key table
// and are stored in the configuration. With a fixed underlying type, an id
// out of range (from a caller's mistake) is a value the checks can refuse,
// not undefined behaviour.
enum HotKeyIds : int {
    IncVolume = 0,
    DecVolume,
    SetVolume10,
    SetVolume20,
    SetVolume30,
    SetVolume40,
    SetVolume50,
    SetVolume60,
    SetVolume70,
    SetVolume80,
    SetVolume90,
    SetVolume100,
    MuteSound,
    ShowOptions,
    Exit,
    NextOutputDevice,
};

inline constexpr std::size_t HotKeyCount = 16;

// The English description of an id, untranslated; nullptr for a value out of range.
const char* GetHotKeyDescription(HotKeyIds id) noexcept;
// The description through the current interface-language catalogue.
wxString GetTranslatedHotKeyDescription(HotKeyIds id);
// Every id's default: Ctrl + Alt with its key.
const std::array<KeySequence, HotKeyCount>& GetDefaultHotKeys() noexcept;

struct HotKeyIdInfoTag;
using HotKeyIdInfo = boost::error_info<HotKeyIdInfoTag, HotKeyIds>;
