// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ThemeColours.h"

#include <gtest/gtest.h>

namespace {

const wxColour Black(0, 0, 0), White(255, 255, 255);

TEST(ContrastRatio, RunsFromOneToTwentyOne) {
    EXPECT_NEAR(ContrastRatio(Black, White), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(White, Black), 21.0, 0.01);
    EXPECT_NEAR(ContrastRatio(wxColour(0x35, 0x35, 0x35), wxColour(0x35, 0x35, 0x35)), 1.0, 0.001);
    EXPECT_NEAR(ContrastRatio(wxColour(255, 0, 0), White), 4.0, 0.01);
}

// The accent colours of the options pages on the backgrounds of light and
// dark themes: kept on light ones, readable as body text on dark ones, and
// still of their hue (the strongest channel stays the strongest).
TEST(ReadableOn, KeepsTheColourOnLightBackgroundsAndLightensItOnDarkOnes) {
    const wxColour chosen[] = {wxColour(0, 64, 144), wxColour(255, 0, 0), wxColour(0, 28, 90)};
    const wxColour light[] = {White, wxColour(0xF6, 0xF5, 0xF4), wxColour(0xEF, 0xEF, 0xEF)};
    const wxColour dark[] = {Black, wxColour(0x35, 0x35, 0x35), wxColour(0x24, 0x24, 0x24), wxColour(0x2D, 0x2D, 0x2D)};
    for (const wxColour& colour : chosen) {
        for (const wxColour& background : light) EXPECT_EQ(ReadableOn(background, colour), colour);
        for (const wxColour& background : dark) {
            const wxColour readable = ReadableOn(background, colour);
            EXPECT_GE(ContrastRatio(readable, background), 4.5)
                << colour.GetAsString(wxC2S_HTML_SYNTAX) << " on " << background.GetAsString(wxC2S_HTML_SYNTAX);
            const auto strongest = [](const wxColour& c) {
                return c.Blue() >= c.Red() && c.Blue() >= c.Green() ? 'b' : c.Red() >= c.Green() ? 'r' : 'g';
            };
            EXPECT_EQ(strongest(readable), strongest(colour)) << readable.GetAsString(wxC2S_HTML_SYNTAX);
            EXPECT_NE(readable, White) << "lightened no more than needed";
        }
    }
}

}  // namespace
