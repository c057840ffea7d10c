// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/VolumeChangeFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds notifications to a filter that starts at level 40, unmuted, and passes on level and mute
// changes through two callbacks. Both callbacks append to one list, so the tests see the order of
// the reports as well as their content.
class VolumeChangeFilterTest : public testing::Test {
protected:
    std::vector<std::string> reports;
    // Declared after reports, which its callbacks write to, so the list is built first and
    // destroyed last.
    VolumeChangeFilter callback{
        40, false, [this](unsigned level) { reports.push_back("level " + std::to_string(level)); },
        [this](bool muted) { reports.push_back(muted ? "muted" : "unmuted"); }};

    void Notify(float scalar, bool muted) {
        const VolumeReading record{scalar, muted};
        EXPECT_TRUE(callback.OnNotify(&record));
    }
};

TEST_F(VolumeChangeFilterTest, TheStateReadAtConstructionIsNotReported) {
    Notify(0.4f, false);
    Notify(0.404f, false);  // another scalar of the same percent
    EXPECT_TRUE(reports.empty());
}

TEST_F(VolumeChangeFilterTest, OnlyRealChangesAreReportedEachOnce) {
    Notify(0.125f, false);
    Notify(0.125f, false);
    Notify(0.125f, true);
    Notify(0.125f, true);
    Notify(0.125f, false);
    EXPECT_EQ((std::vector<std::string>{"level 13", "muted", "unmuted"}), reports);
}

// The level that came with a mute change is reported by the next notification carrying it.
TEST_F(VolumeChangeFilterTest, AMuteChangeHidesALevelChangeThatCameWithIt) {
    Notify(0.375f, true);
    // Only the mute was taken over. The known level is still 40, so the same record sent again
    // counts as a change to 38.
    EXPECT_EQ(40u, callback.LastLevel());
    Notify(0.375f, true);
    EXPECT_EQ((std::vector<std::string>{"muted", "level 38"}), reports);
}

TEST_F(VolumeChangeFilterTest, LevelsOfTheNotificationsAreRoundedHalfUp) {
    // Each case has to differ from the level before it (40, 13, 38, 50, 100), since a repeated
    // level would report nothing.
    const struct {
        float scalar;
        const char* report;
    } cases[] = {{0.125f, "level 13"}, {0.375f, "level 38"}, {0.505f, "level 50"}, {0.995f, "level 100"}};
    for (const auto& c : cases) {
        reports.clear();
        Notify(c.scalar, false);
        EXPECT_EQ(std::vector<std::string>{c.report}, reports) << c.scalar;
    }
}

TEST_F(VolumeChangeFilterTest, AMissingRecordIsRefusedAndChangesNothing) {
    EXPECT_FALSE(callback.OnNotify(nullptr));
    EXPECT_EQ(40u, callback.LastLevel());
    EXPECT_FALSE(callback.LastMuted());
    EXPECT_TRUE(reports.empty());
}

}  // namespace
