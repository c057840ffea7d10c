// SPDX-License-Identifier: GPL-3.0-or-later
// Run by tray-dpi-test with the screen's resolution set in the prefix and the
// sizes expected at it in SONARI_EXPECTED_TRAY: "PIXELS SCALE".
#include "ui/ImageLoader.h"
#include "ui/OnscreenDisplay.h"
#include "ui/TraySize.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

struct Expected {
    int pixels = 0;
    double scale = 0;
};

Expected ExpectedHere() {
    Expected expected;
    if (const char* text = std::getenv("SONARI_EXPECTED_TRAY")) std::istringstream(text) >> expected.pixels >> expected.scale;
    return expected;
}

TEST(WindowsTraySizeTest, TheIconIsDrawnAtTheSystemsSmallIconSizeForItsResolution) {
    const Expected expected = ExpectedHere();
    ASSERT_GT(expected.pixels, 0) << "run me through tray-dpi-test";
    const TraySize size([](int) {});
    EXPECT_EQ(expected.pixels, size.Pixels());
    EXPECT_DOUBLE_EQ(expected.scale, size.Scale());
}

// The display's pictures are composed at their own size and shown enlarged
// by the screen's factor, shape and all.
TEST(WindowsOnscreenDisplayDpiTest, TheDisplayIsEnlargedByTheScreensFactor) {
    const Expected expected = ExpectedHere();
    ASSERT_GT(expected.scale, 0) << "run me through tray-dpi-test";
    const wxSize picture = ImageLoader::Load(":/Onscreen_Mask").GetSize();
    auto* display = new OnscreenDisplay(false, 50);
    const wxSize enlarged(static_cast<int>(picture.x * expected.scale), static_cast<int>(picture.y * expected.scale));
    EXPECT_EQ(enlarged, display->GetClientSize());
    EXPECT_EQ(picture, display->GetBuffer().GetSize());
    display->Destroy();
}

}  // namespace
