// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/ScalarLevel.h"

#include <cmath>
#include <cstdint>

// A sound-server sink volume is an integer where 0x10000 is the normal
// (100 %) volume. Its level is the percent the server's own tools show.

inline constexpr std::uint32_t NormalSinkVolume = 0x10000U;

inline float ScalarFromSinkVolume(std::uint32_t volume) {
    return static_cast<float>(static_cast<double>(volume) / NormalSinkVolume);
}

inline unsigned LevelFromSinkVolume(std::uint32_t volume) {
    return LevelFromScalar(ScalarFromSinkVolume(volume));
}

// The nearest sink volume, so that reading it back gives the same level.
inline std::uint32_t SinkVolumeFromLevel(unsigned level) {
    return static_cast<std::uint32_t>(std::llround(static_cast<double>(level) * NormalSinkVolume / 100.0));
}
