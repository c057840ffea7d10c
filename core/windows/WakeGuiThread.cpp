// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PostedWork.h"

#include "core/Log.h"
#include "core/windows/WindowsMessageMonitor.h"

#include <windows.h>

// A thread message wakes the GUI thread; the message monitor's hook sees it
// when the thread's loop (or any modal loop) removes it, and drains the queue.
namespace {

const UINT PostedWorkMessage = RegisterWindowMessageW(L"SonariPostedWork");
void ConnectOnce() {
    static const bool connected = [] {
        WindowsMessageMonitor::Instance().Connect(PostedWorkMessage,
                                                  [](const MSG&) { PostedWork::Queue().RunPending(); });
        return true;
    }();
    (void)connected;
}

// Taken while statics are initialised, on the main thread: the toolkit's GUI
// thread. It gets its message queue and the hook here too, as a message
// posted to a thread without a queue is lost and only the GUI thread can
// install its hook: work posted from another thread before the GUI thread's
// first post still arrives.
DWORD TakeGuiThread() noexcept {
    MSG unused;
    PeekMessageW(&unused, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    try {
        ConnectOnce();
    } catch (...) {
        // Tried again on the GUI thread's next post.
    }
    return GetCurrentThreadId();
}

const DWORD guiThread = TakeGuiThread();

}  // namespace

void WakeGuiThread() noexcept {
    if (GetCurrentThreadId() == guiThread) {
        try {
            ConnectOnce();
        } catch (...) {
            Core::LogCurrentException("posted work cannot reach the GUI thread");
            return;
        }
    }
    PostThreadMessageW(guiThread, PostedWorkMessage, 0, 0);
}
