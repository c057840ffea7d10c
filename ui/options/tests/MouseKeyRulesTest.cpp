// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/MouseKeyRules.h"

#include <gtest/gtest.h>

namespace {

using namespace MouseKeyRules;

// Checks the window-free rules behind the choice of mouse keys with tables of inputs and expected
// results. FromKeyBoxes packs four flags into a Modifiers value, and IsWarningShown and
// IsAcceptable judge such a value. The four low bits count as keys; a higher bit is ignored by
// both judgements.
TEST(MouseKeyRulesTest, KeyBoxesGiveTheirBits) {
    struct Case {
        bool control, win, alt, shift;
        std::uint16_t value;
    };
    // Each box has its own bit, so combinations add up: control 0x1 and alt 0x4 give 0x5.
    for (const Case& c : {Case{false, false, false, false, 0x0}, Case{true, false, false, false, 0x1},
                          Case{false, true, false, false, 0x2}, Case{false, false, true, false, 0x4},
                          Case{false, false, false, true, 0x8}, Case{true, false, true, false, 0x5},
                          Case{true, true, true, true, 0xF}}) {
        EXPECT_EQ(Modifiers(c.value), FromKeyBoxes(c.control, c.win, c.alt, c.shift)) << c.value;
    }
}

TEST(MouseKeyRulesTest, WarningOnlyForFewerThanTwoKeysWhileTheMouseIsUsed) {
    struct Case {
        bool unused;
        std::uint16_t shown;
        bool warning;
    };
    // In the last case two bits are set, but 0x10 is no key, so one key is left and the warning
    // shows. The same 0x1 gives no warning once the mouse is unused.
    for (const Case& c : {Case{false, 0x1, true}, Case{false, 0x8, true}, Case{false, 0x5, false},
                          Case{false, 0x9, false}, Case{false, 0xF, false}, Case{true, 0x1, false},
                          Case{true, 0x5, false}, Case{false, 0x10 | 0x1, true}}) {
        EXPECT_EQ(c.warning, IsWarningShown(c.unused, Modifiers(c.shown))) << c.unused << " " << c.shown;
    }
}

TEST(MouseKeyRulesTest, OnlyAnEmptyChoiceIsRefused) {
    EXPECT_FALSE(IsAcceptable(Modifiers(0)));
    EXPECT_FALSE(IsAcceptable(Modifiers(0x10)));  // a bit that is no key
    // 1 to 0xF covers every combination of the four key bits except the empty one.
    for (std::uint16_t value = 1; value <= 0xF; ++value) EXPECT_TRUE(IsAcceptable(Modifiers(value))) << value;
}

}  // namespace
