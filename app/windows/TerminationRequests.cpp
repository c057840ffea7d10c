// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TerminationRequests.h"

#include "core/Log.h"

#include <windows.h>

// Windows asks a program to end through messages to its top-level windows:
// WM_CLOSE (taskkill without /f posts it to every one of them, hidden or
// not) and WM_QUERYENDSESSION / WM_ENDSESSION when the user logs off. Sonari
// has no main window, and the toolkit's hidden windows would simply be
// destroyed by WM_CLOSE (the tray icon with them) while the program ran on.
// So a hidden window of our own answers the session messages, and a
// message-retrieval hook hands it every WM_CLOSE posted to a hidden
// top-level window of this thread, in whichever loop removes it: the main
// loop, a dialog's modal loop or one nested inside it.
namespace {

constexpr const wchar_t* WindowClass = L"SonariTerminationRequests";

std::function<void()> handler;
HWND window = nullptr;
HHOOK hook = nullptr;

void Request() {
    // A copy: the handler may stop the watching, which clears the original.
    if (const auto onRequest = handler) onRequest();
}

LRESULT CALLBACK OnWindowMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            Request();
            return 0;  // the window stays until the program itself ends
        case WM_QUERYENDSESSION:
            return TRUE;  // never in the way of a log-off
        case WM_ENDSESSION:
            if (wParam) Request();
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

bool IsHiddenTopLevel(HWND hwnd) {
    return hwnd && IsWindow(hwnd) && !(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_CHILD) && !IsWindowVisible(hwnd);
}

// A visible window's WM_CLOSE is its own business (a dialog closes as Cancel
// would); a hidden one's can only come from outside, meant for the program.
LRESULT CALLBACK OnGetMessage(int code, WPARAM removal, LPARAM param) {
    if (code == HC_ACTION && removal == PM_REMOVE) {
        MSG& msg = *reinterpret_cast<MSG*>(param);
        if (msg.message == WM_CLOSE && msg.hwnd != window && IsHiddenTopLevel(msg.hwnd)) msg.hwnd = window;
    }
    return CallNextHookEx(nullptr, code, removal, param);
}

HWND CreateRequestWindow() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = OnWindowMessage;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = WindowClass;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return nullptr;
    // Top-level, not message-only: the session messages are broadcast to top-level windows alone.
    return CreateWindowExW(WS_EX_TOOLWINDOW, WindowClass, L"Sonari", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                           windowClass.hInstance, nullptr);
}

}  // namespace

void WatchTerminationRequests(std::function<void()> onRequest, std::function<void()>) {
    handler = std::move(onRequest);
    if (!window) window = CreateRequestWindow();
    if (!window) {
        Core::LogWarning("no window for the system's requests to end; log-off and taskkill will not end Sonari cleanly");
        return;
    }
    if (!hook) hook = SetWindowsHookExW(WH_GETMESSAGE, OnGetMessage, nullptr, GetCurrentThreadId());
    if (!hook) Core::LogWarning("close requests to the toolkit's hidden windows will not end Sonari");
}

void StopWatchingTerminationRequests() noexcept {
    handler = nullptr;
    if (hook) UnhookWindowsHookEx(hook);
    hook = nullptr;
    if (window) DestroyWindow(window);
    window = nullptr;
}
