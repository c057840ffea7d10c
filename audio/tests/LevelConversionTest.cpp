// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/ScalarLevel.h"
#include "audio/MixerLevel.h"

#include <gtest/gtest.h>

namespace {

// Checks the conversions between percent levels and two device scales, a float scalar from 0 to 1
// and an integer range with varying bounds. The mixer tests first derive a scale from the range,
// then pass it with the minimum to both directions.
struct ScalarCase {
    float scalar;
    unsigned level;
};

// Half a percent rounds up; 0.505 held in single precision lies just below it.
TEST(EndpointLevelTest, ScalarsGiveLevelsRoundedHalfUp) {
    // 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves and give 13 and 38.
    const ScalarCase cases[] = {{0.0f, 0}, {0.125f, 13}, {0.375f, 38}, {0.505f, 50}, {0.995f, 100}, {1.0f, 100}};
    for (const ScalarCase& c : cases) EXPECT_EQ(c.level, LevelFromScalar(c.scalar)) << "scalar " << c.scalar;
}

TEST(EndpointLevelTest, EveryLevelSurvivesTheRoundTrip) {
    EXPECT_EQ(0.0f, ScalarFromLevel(0));
    EXPECT_EQ(1.0f, ScalarFromLevel(100));
    for (unsigned level = 0; level <= 100; ++level) EXPECT_EQ(level, LevelFromScalar(ScalarFromLevel(level)));
}

TEST(MixerLevelTest, LevelsAboveOneHundredWriteTheRawValueForOneHundred) {
    const float scale = MixerScale(0, 65536);
    EXPECT_EQ(65536, RawFromLevel(150, 0, scale));
    EXPECT_EQ(RawFromLevel(100, 0, scale), RawFromLevel(101, 0, scale));
}

struct RawCase {
    long minimum;
    long maximum;
    unsigned level;
    long raw;
};

TEST(MixerLevelTest, LevelsAndRawValuesOfCommonRanges) {
    const RawCase cases[] = {
        {0, 65535, 50, 32768},  // 32767.5 rounds up
        {0, 65535, 0, 0},
        {0, 65535, 100, 65535},
        {0, 65536, 50, 32768},
        {0, 65536, 40, 26214},
        {0, 87, 51, 44},
        {0, 87, 1, 1},
    };
    for (const RawCase& c : cases) {
        const float scale = MixerScale(c.minimum, c.maximum);
        // Both directions round to the nearest. Over 0..87, level 51 is 44.37 and is written as
        // 44, which reads back as 50.57 and so as 51 again.
        EXPECT_EQ(c.raw, RawFromLevel(c.level, c.minimum, scale)) << c.minimum << ".." << c.maximum << " " << c.level;
        EXPECT_EQ(c.level, LevelFromRaw(c.raw, c.minimum, scale)) << c.minimum << ".." << c.maximum << " " << c.raw;
    }
}

TEST(MixerLevelTest, EveryLevelSurvivesTheRoundTripOverTheUsualRanges) {
    // One percent is about 655 raw units here, so the half unit lost in rounding cannot move a
    // level to its neighbour.
    for (long maximum : {65535L, 65536L}) {
        const float scale = MixerScale(0, maximum);
        for (unsigned level = 0; level <= 100; ++level)
            EXPECT_EQ(level, LevelFromRaw(RawFromLevel(level, 0, scale), 0, scale)) << maximum << " " << level;
    }
}

// Some cards' ranges do not start at zero: their minimum is silence.
TEST(MixerLevelTest, RawValuesCountFromTheMinimum) {
    // The range spans 100 units, one for each percent, so level 50 lands on -30 + 50 = 20.
    const float scale = MixerScale(-30, 70);
    EXPECT_EQ(-30, RawFromLevel(0, -30, scale));
    EXPECT_EQ(20, RawFromLevel(50, -30, scale));
    EXPECT_EQ(70, RawFromLevel(100, -30, scale));
    EXPECT_EQ(0u, LevelFromRaw(-30, -30, scale));
    EXPECT_EQ(100u, LevelFromRaw(70, -30, scale));
}

}  // namespace
