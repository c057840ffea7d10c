// SPDX-License-Identifier: GPL-3.0-or-later
// Run by tray-dpi-test with the screen's resolution set in the prefix and the
// sizes expected at it in SONARI_EXPECTED_TRAY: "PIXELS SCALE".
#include "ui/TraySize.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

TEST(WindowsTraySizeTest, TheIconIsDrawnAtTheSystemsSmallIconSizeForItsResolution) {
    const char* expected = std::getenv("SONARI_EXPECTED_TRAY");
    ASSERT_TRUE(expected) << "run me through tray-dpi-test";
    int pixels = 0;
    double scale = 0;
    std::istringstream(expected) >> pixels >> scale;
    const TraySize size([](int) {});
    EXPECT_EQ(pixels, size.Pixels());
    EXPECT_DOUBLE_EQ(scale, size.Scale());
}

}  // namespace
