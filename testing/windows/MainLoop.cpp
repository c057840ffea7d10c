// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/MainLoop.h"

#include <windows.h>

namespace MainLoop {

namespace {

constexpr DWORD TickMs = 20;

// Removes and dispatches every message waiting now, as the toolkit's loop
// does; removing is what the message-retrieval hooks see.
bool DispatchWaiting() {
    bool any = false;
    MSG message;
    for (int round = 0; round < 1000 && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE); ++round) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
        any = true;
    }
    return any;
}

}  // namespace

bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(bound.count());
    while (!done()) {
        if (GetTickCount64() >= deadline) return false;
        if (!DispatchWaiting()) MsgWaitForMultipleObjectsEx(0, nullptr, TickMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
    return true;
}

void SpinQuietly(std::chrono::milliseconds span) {
    RunUntil([] { return false; }, span);
}

void RunPending() { DispatchWaiting(); }

}  // namespace MainLoop
