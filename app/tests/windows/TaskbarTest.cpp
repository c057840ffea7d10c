// SPDX-License-Identifier: GPL-3.0-or-later
// sonari.exe in a Wine desktop's taskbar, worked as a user works it, by a
// program beside it (taskbar-test starts both, over the test endpoint): a
// left click on its icon opens the options dialog, a right click its menu,
// whose About... item opens the about box and whose Exit item ends Sonari;
// the icon's picture follows every change of the level and the mute state,
// another program's too, and the wheel with Ctrl and Alt held raises the
// level; the icon comes back when the taskbar is created again, and the
// next-output key's balloon shows beside it. The tests run in order, on the
// one running Sonari.
#include "audio/tests/windows/TestEndpointControl.h"
#include "testing/MainLoop.h"
#include "testing/windows/KeyPresses.h"
#include "ui/tests/TrayArea.h"
#include "ui/tests/windows/ScreenPixels.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace {

using TrayArea::Button;

RECT ScreenRect(const wxRect& place) { return {place.GetLeft(), place.GetTop(), place.GetRight() + 1, place.GetBottom() + 1}; }

// A shown top-level window of that class or title (nullptr: any) that also
// passes `also`; hidden ones of the same name may come before it.
HWND ShownWindow(const wchar_t* className, const wchar_t* title, bool (*also)(HWND) = nullptr) {
    for (HWND window = FindWindowExW(nullptr, nullptr, className, title); window;
         window = FindWindowExW(nullptr, window, className, title)) {
        if (IsWindowVisible(window) && (!also || also(window))) return window;
    }
    return nullptr;
}

bool WaitForWindow(const wchar_t* title) {
    return MainLoop::RunUntil([&] { return ShownWindow(nullptr, title) != nullptr; });
}

// Destroyed, not only hidden: the modal loop that showed it has ended, and
// the activation has moved on, which would close a menu popped up before.
bool WaitUntilGone(const wchar_t* title) {
    return MainLoop::RunUntil([&] { return FindWindowW(nullptr, title) == nullptr; });
}

// The system's window of a popped-up menu.
bool WaitForMenu() {
    return MainLoop::RunUntil([] { return ShownWindow(L"#32768", nullptr) != nullptr; });
}

// Keys go to the window in front, as the keyboard's do.
void TypeInto(const wchar_t* title, const std::vector<std::string>& keys) {
    if (HWND window = ShownWindow(nullptr, title)) SetForegroundWindow(window);
    MainLoop::RunUntil([&] { return GetForegroundWindow() == ShownWindow(nullptr, title); });
    TrayArea::Type(keys);
}

class SonariInTheTaskbar : public testing::Test {
protected:
    static wxRect Icon() {
        wxRect place;
        MainLoop::RunUntil([&] { return !(place = TrayArea::IconPlace()).IsEmpty(); }, std::chrono::seconds(60));
        return place;
    }
};

TEST_F(SonariInTheTaskbar, ALeftClickOnTheIconOpensTheOptions) {
    const wxRect icon = Icon();
    ASSERT_FALSE(icon.IsEmpty()) << "Sonari's icon is not in the taskbar";
    TrayArea::Click(icon, Button::Left);
    ASSERT_TRUE(WaitForWindow(L"Sonari - Options"));
    TypeInto(L"Sonari - Options", {"Escape"});
    EXPECT_TRUE(WaitUntilGone(L"Sonari - Options"));
}

TEST_F(SonariInTheTaskbar, TheMenusAboutItemOpensTheAboutBox) {
    const wxRect icon = Icon();
    ASSERT_FALSE(icon.IsEmpty());
    TrayArea::Click(icon, Button::Right);
    ASSERT_TRUE(WaitForMenu()) << "no menu popped up";
    TrayArea::Type({"Down", "Down", "Down", "Return"});
    ASSERT_TRUE(WaitForWindow(L"About Sonari"));
    EXPECT_FALSE(ShownWindow(L"#32768", nullptr)) << "the menu closed";
    TypeInto(L"About Sonari", {"Escape"});
    EXPECT_TRUE(WaitUntilGone(L"About Sonari"));
}

// Another program's changes reach Sonari through the endpoint's
// notifications; unmuted, the icon shows the level's picture again.
TEST_F(SonariInTheTaskbar, TheIconsPictureFollowsAnotherProgramsChanges) {
    const wxRect icon = Icon();
    ASSERT_FALSE(icon.IsEmpty());
    const RECT place = ScreenRect(icon);
    std::vector<DWORD> shown = ScreenPixels(place);
    // A change the picture shows, waited for; returns the new picture.
    const auto changedBy = [&](const std::string& command) {
        TestEndpoint::Control(command);
        const std::vector<DWORD> before = shown;
        EXPECT_TRUE(MainLoop::RunUntil([&] { return (shown = ScreenPixels(place)) != before; })) << command;
        return shown;
    };
    const std::string level = TestEndpoint::Control("level default") == "20" ? "80" : "20";
    const std::vector<DWORD> atLevel = changedBy("set-level default " + level);
    changedBy("set-level default 100");
    const std::vector<DWORD> full = shown;
    const std::vector<DWORD> muted = changedBy("set-mute default 1");
    EXPECT_NE(atLevel, muted);
    EXPECT_EQ(full, changedBy("set-mute default 0"));
}

// The wheel turned with Ctrl and Alt held, the mouse page's default keys,
// steps the level up wherever the pointer is.
TEST_F(SonariInTheTaskbar, TheWheelWithControlAndAltHeldRaisesTheLevel) {
    TestEndpoint::Control("set-level default 50");
    // The turn between the keys' presses and their releases.
    std::vector<INPUT> inputs = KeyPresses({VK_CONTROL, VK_MENU});
    INPUT wheel{};
    wheel.type = INPUT_MOUSE;
    wheel.mi.dwFlags = MOUSEEVENTF_WHEEL;
    wheel.mi.mouseData = WHEEL_DELTA;
    inputs.insert(inputs.begin() + 2, wheel);
    SendInputs(inputs);
    std::string level;
    EXPECT_TRUE(MainLoop::RunUntil([&] { return (level = TestEndpoint::Control("level default")) != "50"; }));
    EXPECT_GT(std::stoi(level), 50);
}

// What a restarted taskbar does to a program, as Wine cannot restart its
// own: the shell forgets every icon, then tells every top-level window that
// it was created again. The icon comes back with the picture it had.
TEST_F(SonariInTheTaskbar, ATaskbarCreatedAgainShowsTheIconAgain) {
    const wxRect icon = Icon();
    ASSERT_FALSE(icon.IsEmpty());
    const RECT place = ScreenRect(icon);
    const std::vector<DWORD> before = ScreenPixels(place);
    // The toolkit gives its tray icons the id 99, on a hidden window of Sonari's.
    EnumWindows(
        [](HWND window, LPARAM) -> BOOL {
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            if (process == GetCurrentProcessId()) return TRUE;
            NOTIFYICONDATAW forgotten{};
            forgotten.cbSize = sizeof forgotten;
            forgotten.hWnd = window;
            forgotten.uID = 99;
            Shell_NotifyIconW(NIM_DELETE, &forgotten);
            return TRUE;
        },
        0);
    ASSERT_TRUE(MainLoop::RunUntil(TrayArea::ShowsNoIcon)) << "the shell still shows the icon";
    PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    EXPECT_TRUE(MainLoop::RunUntil([&] { return ScreenPixels(place) == before; })) << "the icon did not come back";
}

// A balloon of the shell's, shown beside an icon: a tooltip window of
// another process with the balloon style.
bool BalloonShown() {
    return ShownWindow(L"tooltips_class32", nullptr, [](HWND window) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        return process != GetCurrentProcessId() && (GetWindowLongW(window, GWL_STYLE) & TTS_BALLOON) != 0;
    });
}

// Ctrl+Alt+Multiply makes the next output the default, and the icon's
// balloon names it.
TEST_F(SonariInTheTaskbar, TheNextOutputKeySwitchesTheOutputAndSaysSoBesideTheIcon) {
    ASSERT_FALSE(Icon().IsEmpty());
    ASSERT_FALSE(BalloonShown());
    const std::string before = TestEndpoint::Control("list");
    SendInputs(KeyPresses({VK_CONTROL, VK_MENU, VK_MULTIPLY}));
    EXPECT_TRUE(MainLoop::RunUntil([&] { return TestEndpoint::Control("list") != before; })) << "the default stayed";
    EXPECT_TRUE(MainLoop::RunUntil(BalloonShown)) << "no balloon beside the icon";
}

// Up from no choice goes round to the last item.
TEST_F(SonariInTheTaskbar, TheMenusExitItemEndsSonariAndTakesItsIcon) {
    const wxRect icon = Icon();
    ASSERT_FALSE(icon.IsEmpty());
    TrayArea::Click(icon, Button::Right);
    ASSERT_TRUE(WaitForMenu()) << "no menu popped up";
    TrayArea::Type({"Up", "Return"});
    EXPECT_TRUE(MainLoop::RunUntil(TrayArea::ShowsNoIcon)) << "the icon stays in the taskbar";
}

}  // namespace
