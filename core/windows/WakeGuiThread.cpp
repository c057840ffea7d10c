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

}  // namespace

void WakeGuiThread() noexcept {
    try {
        // The first wake-up comes from the GUI thread, which creates the monitor
        // before any other thread is started.
        if (GetCurrentThreadId() == WindowsMessageMonitor::GuiThreadId() || !WindowsMessageMonitor::GuiThreadId())
            ConnectOnce();
    } catch (...) {
        Core::LogError("posted work cannot reach the GUI thread", Core::GetCurrentExceptionDetails());
        return;
    }
    PostThreadMessageW(WindowsMessageMonitor::GuiThreadId(), PostedWorkMessage, 0, 0);
}
