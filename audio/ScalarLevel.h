// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// Conversions between the master level in percent and an endpoint's scalar
// volume (0.0 = silent, 1.0 = full). The round trip keeps every percent 0..100.

inline float ScalarFromLevel(unsigned level) {
    return static_cast<float>(level) / 100.0f;
}

// Rounds half up, so 0.125 is 13 % and 0.375 is 38 %.
inline unsigned LevelFromScalar(float scalar) {
    return static_cast<unsigned>(std::floor(static_cast<double>(scalar) * 100.0 + 0.5));
}
