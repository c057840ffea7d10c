#include "app/MessageFeed.h"

#include "app/WindowsMessageMonitor.h"
#include "core/windows/WindowsError.h"

#include <windows.h>

namespace {

HHOOK hook = nullptr;
DWORD guiThread = 0;

// Sees every message the GUI thread retrieves. A peek that leaves the message
// in the queue emits nothing, so each message is handled once, when removed.
LRESULT CALLBACK OnGetMessage(int code, WPARAM removal, LPARAM message) {
    if (code >= 0 && removal != PM_NOREMOVE) {
        WindowsMessageMonitor::Instance().Dispatch(*reinterpret_cast<const MSG*>(message));
    }
    return CallNextHookEx(hook, code, removal, message);
}

}  // namespace

MessageFeed::MessageFeed() {
    guiThread = GetCurrentThreadId();
    hook = SetWindowsHookExW(WH_GETMESSAGE, OnGetMessage, nullptr, guiThread);
    if (!hook) {
        WindowsMessageMonitor::CreateError error;
        Core::SetCause(error, WinUtil::WindowsError());
        throw error;
    }
}

MessageFeed::~MessageFeed() {
    if (hook) UnhookWindowsHookEx(hook);
    hook = nullptr;
}

void PostGuiThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    PostThreadMessageW(guiThread, message, wParam, lParam);
}
