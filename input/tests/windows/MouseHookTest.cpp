// SPDX-License-Identifier: GPL-3.0-or-later
// The low-level mouse hook fed by the system's own input injection: a wheel
// turn made with the modifier key held is taken from the window under the
// pointer and reported as Sonari's wheel signal; without the key the window
// gets it and nothing is reported.
#include "input/MouseHook.h"
#include "testing/MainLoop.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

namespace {

int wheelMessages = 0;

LRESULT CALLBACK CountWheels(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MOUSEWHEEL) {
        ++wheelMessages;
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A window of this thread in the foreground with the pointer over it, where
// the wheel turns and the key presses arrive, so that the thread's key state
// follows the keys sent.
class WheelTarget {
public:
    WheelTarget() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = CountWheels;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"SonariWheelTarget";
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(WS_EX_TOPMOST, windowClass.lpszClassName, L"wheel target", WS_POPUP | WS_VISIBLE,
                                  100, 100, 300, 300, nullptr, nullptr, windowClass.hInstance, nullptr);
        SetForegroundWindow(window_);
        SetFocus(window_);
        SetCursorPos(250, 250);
        MainLoop::SpinQuietly();
    }
    ~WheelTarget() { DestroyWindow(window_); }
    WheelTarget(const WheelTarget&) = delete;
    WheelTarget& operator=(const WheelTarget&) = delete;

    HWND Handle() const { return window_; }

private:
    HWND window_ = nullptr;
};

INPUT Key(WORD key, bool release) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = release ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT WheelUp() {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = MOUSEEVENTF_WHEEL;
    input.mi.mouseData = WHEEL_DELTA;
    return input;
}

void Send(std::vector<INPUT> inputs) {
    ASSERT_EQ(inputs.size(), SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)));
}

class WindowsMouseHookTest : public testing::Test {
protected:
    void SetUp() override {
        hook.Modifiers = Modifiers(Modifiers::Ctrl);
        connection = hook.ConnectWheelScrolledUp([this](const Modifiers& held) {
            ++reported;
            heldAtReport = held;
        });
        wheelMessages = 0;
    }
    void TearDown() override { connection.disconnect(); }

    MouseHook& hook = MouseHook::Instance();
    WheelTarget target;
    boost::signals2::scoped_connection connection;
    int reported = 0;
    Modifiers heldAtReport;
};

TEST_F(WindowsMouseHookTest, AWheelTurnWithTheModifierHeldIsTakenAndReported) {
    Send({Key(VK_CONTROL, false)});
    ASSERT_TRUE(MainLoop::RunUntil([] { return GetKeyState(VK_CONTROL) < 0; })) << "the key state never followed";
    Send({WheelUp()});
    EXPECT_TRUE(MainLoop::RunUntil([&] { return reported == 1; }));
    Send({Key(VK_CONTROL, true)});
    MainLoop::SpinQuietly();
    EXPECT_EQ(1, reported);
    EXPECT_EQ(Modifiers(Modifiers::Ctrl), heldAtReport);
    EXPECT_EQ(0, wheelMessages) << "the window under the pointer saw the wheel turn too";
}

TEST_F(WindowsMouseHookTest, AWheelTurnWithoutTheModifierReachesTheWindow) {
    Send({WheelUp()});
    EXPECT_TRUE(MainLoop::RunUntil([] { return wheelMessages == 1; }));
    MainLoop::SpinQuietly();
    EXPECT_EQ(0, reported);
}

}  // namespace
