// SPDX-License-Identifier: GPL-3.0-or-later
// sonari-hold-keys: another program that holds a key combination as a hot
// key of its own, for the tests of a combination the program cannot have.
//
//   sonari-hold-keys KEYS    e.g. ctrl+alt+z
//
// Prints "held" once the system gave it the combination, "refused" and
// exits 1 when another program has it. It holds it until it is asked to end
// as Windows asks a program (WM_CLOSE to its window: taskkill, a log-off),
// then exits 0. Exit status 2 on a key it does not know.
#include "testing/windows/KeyNames.h"

#include <windows.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<WORD> keys = argc == 2 ? KeyNames::Parse(argv[1]) : std::vector<WORD>{};
    UINT modifiers = MOD_NOREPEAT;
    WORD key = 0;
    for (const WORD each : keys) {
        if (each == VK_CONTROL) modifiers |= MOD_CONTROL;
        else if (each == VK_MENU) modifiers |= MOD_ALT;
        else if (each == VK_SHIFT) modifiers |= MOD_SHIFT;
        else key = each;
    }
    if (!key) {
        std::fprintf(stderr, "usage: sonari-hold-keys KEYS (ctrl, alt, shift and one other key, joined by +)\n");
        return 2;
    }
    // A top-level window, hidden, for the system's requests to end.
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_DESTROY) {
            UnregisterHotKey(window, 1);
            PostQuitMessage(0);
        }
        return DefWindowProcW(window, message, wParam, lParam);
    };
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"SonariHoldKeys";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(windowClass.lpszClassName, L"sonari-hold-keys", WS_OVERLAPPED, 0, 0, 0, 0, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
    if (!window || !RegisterHotKey(window, 1, modifiers, key)) {
        std::printf("refused\n");
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
