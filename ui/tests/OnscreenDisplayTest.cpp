// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OnscreenDisplay.h"

#include "XWindows.h"
#include "testing/MainLoop.h"
#include "testing/Shell.h"
#include "ui/ImageLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using MainLoop::RunUntil;

// Runs the on-screen display as a real window on an X server and checks its place, shape, pixels,
// fading and the ways it is hidden. Each test gets a window of its own, set to 40 % transparency.
// Changes reach the screen only after a while, so the tests act on the display and then wait with
// RunUntil for a condition to hold. XWindows reports what the server has, GetBuffer what the
// display has composed, and the painting tests compare the two.
class OnscreenDisplayTest : public testing::Test {
protected:
    OnscreenDisplayTest() : display(new OnscreenDisplay(false, 50)) { display->SetTransparency(40); }
    // wxWidgets windows are ended with Destroy instead of delete: a top-level window may still
    // have events pending and is deleted once they are dealt with.
    ~OnscreenDisplayTest() override { display->Destroy(); }

    // IsShown is the toolkit's own flag and can change before the server has mapped the window, so
    // both have to agree.
    bool Viewable() { return display->IsShown() && XWindows::IsOnScreen(XWindows::IdOf(*display)); }

    // A fatal assertion in here leaves only this helper; the calling test goes on and fails at its
    // own checks.
    void ShowAndWaitUntilViewable() {
        display->Show();
        ASSERT_TRUE(RunUntil([&] { return Viewable(); }));
    }

    // Sends a click through the X server, so it takes the same path as a user's. The position is
    // in screen coordinates: a window 120 pixels wide at x = 100 is clicked at x = 160.
    void ClickCentre(int button) {
        const auto rect = XWindows::Geometry(XWindows::IdOf(*display));
        const std::string command = "xdotool mousemove " + std::to_string(rect.x + rect.width / 2) + " " +
                                    std::to_string(rect.y + rect.height / 2) + " click " + std::to_string(button);
        ASSERT_TRUE(Shell(command));
    }

    OnscreenDisplay* display;
};

TEST_F(OnscreenDisplayTest, IsCreatedHiddenWithTheMasksSize) {
    EXPECT_FALSE(display->IsShown());
    EXPECT_EQ(wxSize(120, 120), display->GetClientSize());
    // 40 % transparency leaves 60 % of 255, which is 153.
    EXPECT_EQ(153, display->GetBaseAlpha());
    EXPECT_EQ(40, display->GetTransparency());
    const long style = display->GetWindowStyleFlag();
    EXPECT_TRUE(style & wxSTAY_ON_TOP);
    EXPECT_TRUE(style & wxFRAME_NO_TASKBAR);
    EXPECT_TRUE(style & wxFRAME_SHAPED);
    EXPECT_FALSE(style & wxCAPTION);
}

TEST_F(OnscreenDisplayTest, AppearsCentredOnTheWorkArea) {
    ShowAndWaitUntilViewable();
    const auto area = XWindows::WorkArea();
    ASSERT_TRUE(area);
    const auto rect = XWindows::Geometry(XWindows::IdOf(*display));
    EXPECT_EQ(120, rect.width);
    EXPECT_EQ(120, rect.height);
    // One pixel of tolerance covers the rounding when the space left over is odd: in an area 1367
    // wide, 1247 / 2 can come out as 623 or 624.
    EXPECT_NEAR(area->x + (area->width - 120) / 2, rect.x, 1);
    EXPECT_NEAR(area->y + (area->height - 120) / 2, rect.y, 1);
}

TEST_F(OnscreenDisplayTest, PaintsTheComposedPicture) {
    display->SetLevel(30);
    ShowAndWaitUntilViewable();
    wxImage buffer = display->GetBuffer().ConvertToImage();
    const unsigned long window = XWindows::IdOf(*display);
    // Points in the bars on either side of the level's column, in the background and in the text.
    const std::pair<int, int> points[] = {{14, 95}, {105, 95}, {60, 20}, {100, 110}};
    auto matches = [&] {
        for (const auto& [x, y] : points) {
            // Packs the three channels into one number with red on top, the layout PixelAt's
            // result is compared in: red 1, green 2 and blue 3 give 0x010203.
            const unsigned long expected = (buffer.GetRed(x, y) << 16) | (buffer.GetGreen(x, y) << 8) | buffer.GetBlue(x, y);
            if (XWindows::PixelAt(window, x, y) != expected) return false;
        }
        return true;
    };
    EXPECT_TRUE(RunUntil(matches, 2000ms));

    display->SetLevel(100);  // seen at once while visible
    // The lambda refers to this variable, so assigning the new picture also changes what it
    // expects on screen.
    buffer = display->GetBuffer().ConvertToImage();
    EXPECT_TRUE(RunUntil(matches, 2000ms));
}

// A state changed while hidden may need a picture not decoded yet (the muted one).
TEST_F(OnscreenDisplayTest, AShowingAfterHidingPaintsTheNewState) {
    ShowAndWaitUntilViewable();
    display->Hide();
    // Wait until the server has really taken the window away, so the wait in the loop below cannot
    // be satisfied by the earlier showing.
    ASSERT_TRUE(RunUntil([&] { return !XWindows::IsOnScreen(XWindows::IdOf(*display)); }));
    const unsigned long window = XWindows::IdOf(*display);
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted);
        display->SetMuted(muted);
        display->SetLevel(muted ? 80 : 20);
        ShowAndWaitUntilViewable();
        const wxImage buffer = display->GetBuffer().ConvertToImage();
        if (muted) {
            // The comparison with the screen further down only shows that window and buffer agree.
            // This makes sure that the buffer itself holds the muted picture.
            EXPECT_EQ(ImageLoader::Load(":/Onscreen_Muted").GetRed(60, 60), buffer.GetRed(60, 60));
        }
        EXPECT_TRUE(RunUntil([&] {
            for (const auto& [x, y] : {std::pair{14, 95}, std::pair{105, 95}, std::pair{60, 20}}) {
                const unsigned long pixel = (buffer.GetRed(x, y) << 16) | (buffer.GetGreen(x, y) << 8) | buffer.GetBlue(x, y);
                if (XWindows::PixelAt(window, x, y) != pixel) return false;
            }
            return true;
        }, 2000ms));
        display->Hide();
    }
}

TEST_F(OnscreenDisplayTest, ItsShapeIsTheMasksNonWhitePixels) {
    ShowAndWaitUntilViewable();
    std::vector<XWindows::Rect> rects;
    // A window without a shape is reported as a single rectangle, so wait for more than one. The
    // result is ignored because the assertion below checks the rectangles left by the last
    // attempt.
    RunUntil([&] { return (rects = XWindows::Shape(XWindows::IdOf(*display))).size() > 1; }, 2000ms);
    ASSERT_GT(rects.size(), 1u) << "the window is shaped";
    // The right and bottom edges lie outside a rectangle, so neighbouring rectangles do not share
    // pixels.
    auto inShape = [&](int x, int y) {
        for (const auto& r : rects)
            if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return true;
        return false;
    };
    const wxImage mask = ImageLoader::Load(":/Onscreen_Mask");
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool white = mask.GetRed(x, y) == 255 && mask.GetGreen(x, y) == 255 && mask.GetBlue(x, y) == 255;
            ASSERT_EQ(!white, inShape(x, y)) << x << "," << y;
        }
}

// A showing starts at the base opacity, loses opacity while it is still on
// screen and never gains any back, and goes once the fade has run out.
TEST_F(OnscreenDisplayTest, ASingleShowingFadesOnScreenThenGoes) {
    ShowAndWaitUntilViewable();
    EXPECT_EQ(int{display->GetBaseAlpha()}, int{display->GetCurrentAlpha()});
    std::vector<int> alphas{display->GetCurrentAlpha()};  // each opacity it took while shown
    bool offScreenWhileShown = false;
    // The condition doubles as the recorder: each time it is evaluated it notes an opacity that
    // differs from the last one. Steps that pass between two evaluations are missed, which is why
    // only the falling order is checked and not the exact values.
    ASSERT_TRUE(RunUntil([&] {
        if (!display->IsShown()) return true;
        if (const int alpha = display->GetCurrentAlpha(); alpha != alphas.back()) {
            alphas.push_back(alpha);
            // Looked up at the moment of each change and kept once set, so a single fade step off
            // the screen is enough to fail the test.
            offScreenWhileShown |= !Viewable();
        }
        return false;
    }));
    EXPECT_FALSE(offScreenWhileShown);
    ASSERT_GE(alphas.size(), 2u) << "it went without fading";
    for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_LT(alphas[i], alphas[i - 1]) << "step " << i;
    EXPECT_GT(alphas.back(), 0) << "alpha 0 is never shown: the window goes instead";
    EXPECT_EQ(0, int{display->GetCurrentAlpha()}) << "hidden by the fade running out";
    EXPECT_TRUE(RunUntil([&] { return !XWindows::IsOnScreen(XWindows::IdOf(*display)); }));
}

// Only a fade that runs out leaves the opacity at 0; a click hides the window
// at the opacity it had, whether or not the fade had begun by then.
TEST_F(OnscreenDisplayTest, AnyMouseButtonHidesItBeforeTheFadeRunsOut) {
    for (int button : {1, 2, 3}) {
        SCOPED_TRACE(button);
        ShowAndWaitUntilViewable();
        ClickCentre(button);
        ASSERT_TRUE(RunUntil([&] { return !display->IsShown(); }));
        EXPECT_GT(int{display->GetCurrentAlpha()}, 0) << "the fade hid it, not the click";
        EXPECT_TRUE(RunUntil([&] { return !XWindows::IsOnScreen(XWindows::IdOf(*display)); }));
    }
}

TEST_F(OnscreenDisplayTest, ACloseRequestHidesButKeepsTheWindow) {
    ShowAndWaitUntilViewable();
    // Close returns false when the window's handler refuses the request, and the window then goes
    // on existing.
    EXPECT_FALSE(display->Close());  // vetoed
    EXPECT_FALSE(display->IsShown());
    EXPECT_FALSE(display->IsBeingDeleted());
    // Showing it once more proves that the window is still usable and not merely still allocated.
    ShowAndWaitUntilViewable();
}

TEST_F(OnscreenDisplayTest, LevelAndMuteChangesRepaintWithoutShowing) {
    // ConvertToImage makes a separate copy, so later repainting does not alter this one.
    const wxImage before = display->GetBuffer().ConvertToImage();
    display->SetLevel(90);
    const wxImage higher = display->GetBuffer().ConvertToImage();
    EXPECT_NE(before.GetGreen(80, 90), higher.GetGreen(80, 90)) << "column 80 turned from empty to full";
    display->SetMuted(true);
    const wxImage mutedPicture = ImageLoader::Load(":/Onscreen_Muted");
    const wxImage muted = display->GetBuffer().ConvertToImage();
    EXPECT_EQ(mutedPicture.GetRed(60, 60), muted.GetRed(60, 60));
    // The buffer followed both changes although the window stayed hidden throughout, so composing
    // the picture does not depend on a showing.
    EXPECT_FALSE(display->IsShown());
    EXPECT_TRUE(display->IsMuted());
    EXPECT_EQ(90, display->GetLevel());
}

}  // namespace
