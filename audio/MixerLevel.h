// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>

// Conversions between the master level in percent and a mixer volume
// control's raw values, given the control's range. The scale is percent per
// raw unit; with the range 0..65535 every percent 0..100 survives the round trip.

inline float MixerScale(long minimum, long maximum) {
    return static_cast<float>(100.0 / static_cast<std::uint32_t>(maximum - minimum));
}

// Levels above 100 give the raw value for 100.
inline long RawFromLevel(unsigned level, long minimum, float scale) {
    const unsigned limited = level > 100 ? 100 : level;
    const float units = static_cast<float>(limited) / scale;
    return minimum + static_cast<long>(std::floor(static_cast<double>(units) + 0.5));
}

inline unsigned LevelFromRaw(long raw, long minimum, float scale) {
    const float percent = static_cast<float>(raw - minimum) * scale;
    return static_cast<unsigned>(std::floor(static_cast<double>(percent) + 0.5));
}
