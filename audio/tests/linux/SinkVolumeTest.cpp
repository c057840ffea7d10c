// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/linux/SinkVolume.h"

#include <gtest/gtest.h>

namespace {

struct SinkCase {
    std::uint32_t volume;
    unsigned level;
};

// Sink volumes are whole numbers, so the endpoint's half-percent cases land
// on either side of the half: 12.5 % and 37.5 % exactly, 50.5 % and 99.5 %
// between two volumes.
TEST(SinkVolumeTest, VolumesGiveThePercentTheServerShowsRoundedHalfUp) {
    const SinkCase cases[] = {
        {0, 0},          {8192, 13},     {24576, 38},      {33095, 50}, {33096, 51},
        {65208, 99},     {65209, 100},   {65536, 100},     {40960, 63}, {98304, 150},
    };
    for (const SinkCase& c : cases) EXPECT_EQ(c.level, LevelFromSinkVolume(c.volume)) << c.volume;
}

TEST(SinkVolumeTest, EveryLevelSurvivesTheRoundTrip) {
    EXPECT_EQ(0u, SinkVolumeFromLevel(0));
    EXPECT_EQ(NormalSinkVolume, SinkVolumeFromLevel(100));
    EXPECT_EQ(26214u, SinkVolumeFromLevel(40));
    for (unsigned level = 0; level <= 100; ++level) EXPECT_EQ(level, LevelFromSinkVolume(SinkVolumeFromLevel(level)));
}

}  // namespace
