// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DoubleClickFilter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Gives lists of press times to a DoubleClickFilter with a limit of 400 and compares which presses
// it accepts. A press at most 400 after an accepted one is dropped, and the press after a dropped
// one counts as a first again.
TEST(DoubleClickFilterTest, OnlyTheSecondPressOfADoubleClickIsDropped) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> presses;
        std::vector<bool> accepted;
    };
    // In the wrapping case the unsigned difference 0x40 - 0xFFFFFF00 is 0x140, or 320, which is
    // within the limit. Two zero times are not taken for a double click.
    const Case cases[] = {
        {"single", {1000}, {true}},
        {"double", {1000, 1200}, {true, false}},
        {"at the limit", {1000, 1400}, {true, false}},
        {"too slow", {1000, 1401}, {true, true}},
        {"triple", {1000, 1100, 1200}, {true, false, true}},
        {"two doubles", {1000, 1100, 3000, 3100}, {true, false, true, false}},
        {"clock wraps", {0xFFFFFF00u, 0x40}, {true, false}},
        {"unknown times", {0, 0}, {true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DoubleClickFilter filter;
        std::vector<bool> accepted;
        for (std::uint32_t time : c.presses) accepted.push_back(filter.Accept(time, 400));
        EXPECT_EQ(c.accepted, accepted);
    }
}

}  // namespace
