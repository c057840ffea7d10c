// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen display as the window system has it: a topmost layered
// window in the shape of the mask, centred on its monitor's work area, shown
// without taking the activation, painting the composed picture, driven by
// its timers until it is gone.
#include "ui/OnscreenDisplay.h"

#include "testing/MainLoop.h"
#include "testing/wx/GuiDriver.h"
#include "ui/ImageLoader.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <utility>

namespace {

using namespace std::chrono_literals;
using MainLoop::RunUntil;

class OnscreenDisplayWindowTest : public testing::Test {
protected:
    OnscreenDisplayWindowTest() : display(new OnscreenDisplay(false, 50)) { display->SetTransparency(40); }
    ~OnscreenDisplayWindowTest() override { display->Destroy(); }

    HWND Handle() const { return static_cast<HWND>(display->GetHandle()); }
    bool Visible() const { return IsWindowVisible(Handle()) != FALSE; }

    void ShowAndWaitUntilVisible() {
        display->Show();
        ASSERT_TRUE(RunUntil([&] { return Visible(); }));
        GuiDriver::Settle();
    }

    RECT WindowRect() const {
        RECT rect{};
        EXPECT_TRUE(GetWindowRect(Handle(), &rect));
        return rect;
    }

    // The opacity the system blends the window with; 0 when it is not layered.
    BYTE LayeredAlpha() const {
        BYTE alpha = 0;
        DWORD flags = 0;
        if (!GetLayeredWindowAttributes(Handle(), nullptr, &alpha, &flags) || !(flags & LWA_ALPHA)) return 0;
        return alpha;
    }

    OnscreenDisplay* display;
};

TEST_F(OnscreenDisplayWindowTest, IsATopmostLayeredWindowShownWithoutActivation) {
    HWND active = GetForegroundWindow();
    ShowAndWaitUntilVisible();
    const LONG_PTR extended = GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
    EXPECT_TRUE(extended & WS_EX_TOPMOST);
    EXPECT_TRUE(extended & WS_EX_LAYERED);
    EXPECT_FALSE(GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_CAPTION);
    EXPECT_EQ(display->GetBaseAlpha(), LayeredAlpha());
    EXPECT_NE(Handle(), GetForegroundWindow());
    EXPECT_EQ(active, GetForegroundWindow());
}

TEST_F(OnscreenDisplayWindowTest, AppearsCentredOnItsMonitorsWorkArea) {
    ShowAndWaitUntilVisible();
    const RECT rect = WindowRect();
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST), &monitor));
    const RECT& work = monitor.rcWork;
    ASSERT_GT(work.right - work.left, 120);
    EXPECT_EQ(120, rect.right - rect.left);
    EXPECT_EQ(120, rect.bottom - rect.top);
    EXPECT_NEAR(work.left + (work.right - work.left - 120) / 2, rect.left, 1);
    EXPECT_NEAR(work.top + (work.bottom - work.top - 120) / 2, rect.top, 1);
}

TEST_F(OnscreenDisplayWindowTest, ItsRegionIsTheMasksNonWhitePixels) {
    ShowAndWaitUntilVisible();
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(COMPLEXREGION, GetWindowRgn(Handle(), region));
    const wxImage mask = ImageLoader::Load(":/Onscreen_Mask");
    for (int y = 0; y < mask.GetHeight(); ++y)
        for (int x = 0; x < mask.GetWidth(); ++x) {
            const bool white = mask.GetRed(x, y) == 255 && mask.GetGreen(x, y) == 255 && mask.GetBlue(x, y) == 255;
            ASSERT_EQ(!white, PtInRegion(region, x, y) != FALSE) << x << "," << y;
        }
    DeleteObject(region);
}

// Opaque, so that the screen shows the picture's own colours.
TEST_F(OnscreenDisplayWindowTest, TheScreenShowsTheComposedPicture) {
    display->SetTransparency(0);
    for (const int level : {30, 100}) {
        SCOPED_TRACE(level);
        display->SetLevel(level);
        ShowAndWaitUntilVisible();
        const RECT rect = WindowRect();
        const wxImage buffer = display->GetBuffer().ConvertToImage();
        // In the bars on either side of the level's column, the background and the text.
        for (const auto& [x, y] : {std::pair{14, 95}, std::pair{105, 95}, std::pair{60, 20}, std::pair{100, 110}}) {
            const wxColour expected(buffer.GetRed(x, y), buffer.GetGreen(x, y), buffer.GetBlue(x, y));
            EXPECT_TRUE(RunUntil([&] { return GuiDriver::ScreenPixel(wxPoint(rect.left + x, rect.top + y)) == expected; },
                                 2000ms))
                << x << "," << y;
        }
    }
}

// The hold and fade timers run on the window's messages: the opacity drops,
// then the window goes.
TEST_F(OnscreenDisplayWindowTest, FadesThenHides) {
    ShowAndWaitUntilVisible();
    const BYTE base = LayeredAlpha();
    EXPECT_TRUE(RunUntil([&] { return Visible() && LayeredAlpha() != 0 && LayeredAlpha() < base; }));
    EXPECT_TRUE(RunUntil([&] { return !Visible(); }));
    EXPECT_FALSE(display->IsShown());
}

// Gone at the base opacity: the click, not the fade, hid it.
TEST_F(OnscreenDisplayWindowTest, AClickHidesItAtOnce) {
    ShowAndWaitUntilVisible();
    const RECT rect = WindowRect();
    GuiDriver::Click(wxPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    EXPECT_TRUE(RunUntil([&] { return !Visible(); }));
    EXPECT_EQ(display->GetBaseAlpha(), display->GetCurrentAlpha());
}

}  // namespace
