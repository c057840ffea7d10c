// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the on-screen display keeps away, with real windows in front. From
// version 6 on the system's notification state decides; before, whether the
// foreground window covers its monitor. The test runs on both: once as the
// system reports itself, once with Wine reporting Windows XP x64.
#include "app/FullScreen.h"

#include "testing/MainLoop.h"
#include "testing/windows/Wine.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

unsigned long MajorVersion() {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    EXPECT_TRUE(GetVersionExW(&version));
    return version.dwMajorVersion;
}

RECT MonitorRect() {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    EXPECT_TRUE(GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info));
    return info.rcMonitor;
}

// A window of the test's own, brought to the front.
class FrontWindow {
public:
    explicit FrontWindow(const RECT& rect) {
        window_ = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"front", WS_POPUP | WS_VISIBLE, rect.left, rect.top,
                                  rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        EXPECT_TRUE(window_);
        SetForegroundWindow(window_);
        EXPECT_TRUE(MainLoop::RunUntil([&] { return GetForegroundWindow() == window_; }));
    }
    ~FrontWindow() { DestroyWindow(window_); }
    FrontWindow(const FrontWindow&) = delete;
    FrontWindow& operator=(const FrontWindow&) = delete;

private:
    HWND window_ = nullptr;
};

TEST(FullScreen, AWindowCoveringTheMonitorInFrontKeepsTheDisplayAway) {
    const RECT monitor = MonitorRect();
    const RECT part{monitor.left + 100, monitor.top + 100, monitor.left + 500, monitor.top + 400};
    {
        FrontWindow front(part);
        EXPECT_FALSE(IsFullScreenActive()) << "a window covering part of the monitor";
    }
    FrontWindow front(monitor);
    if (MajorVersion() >= 6 && RunsUnderWine() && !IsFullScreenActive())
        GTEST_SKIP() << "Wine's notification state always accepts notifications";
    EXPECT_TRUE(IsFullScreenActive()) << "a window covering the whole monitor";
}

}  // namespace
