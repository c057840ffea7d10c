// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Config.h"

// The values a command can use safely. The configuration file is read
// through these: a group holding anything else counts as unreadable.
namespace ConfigLimits {

inline constexpr int MaxTransparency = 100;
inline constexpr int MinVolumeChangeStep = 1;
inline constexpr int MaxVolumeChangeStep = 100;
inline constexpr int MaxModifiers = 0xF;    // Ctrl | Win | Alt | Shift
inline constexpr int MaxVirtualKey = 0xFF;  // virtual-key codes are one byte

constexpr bool IsTransparency(int value) noexcept { return value >= 0 && value <= MaxTransparency; }
constexpr bool IsVolumeChangeStep(int value) noexcept {
    return value >= MinVolumeChangeStep && value <= MaxVolumeChangeStep;
}
constexpr bool IsModifiers(int value) noexcept { return value >= 0 && value <= MaxModifiers; }
constexpr bool IsVirtualKey(int value) noexcept { return value >= 0 && value <= MaxVirtualKey; }

inline bool IsUsable(const Config& config) noexcept {
    if (!IsTransparency(config.general.OnScreenTransparency) || !IsVolumeChangeStep(config.general.VolumeChangeStep))
        return false;
    if (!IsModifiers(config.mouse.Modifiers.Value())) return false;
    for (const KeySequence& key : config.hotKeys.keys) {
        if (!IsModifiers(key.modifiers.Value()) || !IsVirtualKey(key.key.Code())) return false;
    }
    return true;
}

}  // namespace ConfigLimits
