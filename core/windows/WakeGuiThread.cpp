// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PostedWork.h"

#include "core/Log.h"
#include "core/windows/WindowsMessageMonitor.h"

#include <windows.h>

// A thread message wakes the GUI thread; the message monitor's hook sees it
// when the thread's loop (or any modal loop) removes it, and drains the queue.
namespace {

const UINT PostedWorkMessage = RegisterWindowMessageW(L"SonariPostedWork");
// Set while statics are initialised, on the main thread: the toolkit's GUI thread.
const DWORD guiThread = GetCurrentThreadId();

void ConnectOnce() {
    static const bool connected = [] {
        WindowsMessageMonitor::Instance().Connect(PostedWorkMessage,
                                                  [](const MSG&) { PostedWork::Queue().RunPending(); });
        return true;
    }();
    (void)connected;
}

}  // namespace

void WakeGuiThread() noexcept {
    // The hook belongs to the GUI thread, so only the GUI thread installs it;
    // the backends post from it once before their own threads report.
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
