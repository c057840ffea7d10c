// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayIconList.h"

#include <gtest/gtest.h>

namespace {

// Checks how a volume level from 0 to 100 is mapped to an icon index, for a set of 101 icons and
// for one of 17.
TEST(TrayIconIndexTest, EveryLevelOfTheNumberedSetHasItsOwnIcon) {
    for (unsigned level = 0; level <= 100; ++level) EXPECT_EQ(level, TrayIconList::IndexForLevel(level, 101));
}

TEST(TrayIconIndexTest, ThePlainSetStepsInSixteenths) {
    // The first level that reaches each index 1 ... 16.
    const unsigned firstLevel[] = {7, 13, 19, 25, 32, 38, 44, 50, 57, 63, 69, 75, 82, 88, 94, 100};
    std::size_t expected = 0;
    for (unsigned level = 0; level <= 100; ++level) {
        // The expected index goes up at the smallest level where level * 16 / 100, rounded down,
        // reaches it: 6 gives 96 / 100 = 0, 7 gives 112 / 100 = 1.
        if (expected < 16 && level == firstLevel[expected]) ++expected;
        EXPECT_EQ(expected, TrayIconList::IndexForLevel(level, 17)) << level;
    }
    EXPECT_EQ(0u, TrayIconList::IndexForLevel(6, 17));
    EXPECT_EQ(1u, TrayIconList::IndexForLevel(7, 17));
    EXPECT_EQ(15u, TrayIconList::IndexForLevel(99, 17));
    EXPECT_EQ(16u, TrayIconList::IndexForLevel(100, 17));
}

}  // namespace
