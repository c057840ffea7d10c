// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windows/WindowsMessageMonitor.h"

#include "core/ErrorInfo.h"
#include "core/Log.h"
#include "core/windows/WindowsError.h"

#include <boost/format.hpp>

namespace {

std::unique_ptr<WindowsMessageMonitor>& TheInstance() {
    static std::unique_ptr<WindowsMessageMonitor> instance;
    return instance;
}

}  // namespace

WindowsMessageMonitor& WindowsMessageMonitor::Instance() {
    auto& instance = TheInstance();
    // A failed construction leaves no instance, so the next call tries again.
    if (!instance) instance.reset(new WindowsMessageMonitor());
    return *instance;
}

WindowsMessageMonitor::WindowsMessageMonitor() {
    hook_ = SetWindowsHookExW(WH_GETMESSAGE, OnGetMessage, nullptr, GetCurrentThreadId());
    if (!hook_) {
        CreateError error;
        Core::SetCause(error, WinUtil::WindowsError());
        throw error;
    }
}

WindowsMessageMonitor::~WindowsMessageMonitor() {
    if (hook_) UnhookWindowsHookEx(hook_);
}

// A peek that leaves the message in the queue emits nothing, so each message
// is handled once, when it is removed.
LRESULT CALLBACK WindowsMessageMonitor::OnGetMessage(int code, WPARAM removal, LPARAM message) {
    const auto& instance = TheInstance();
    if (code >= 0 && removal != PM_NOREMOVE && instance) instance->Dispatch(*reinterpret_cast<const MSG*>(message));
    return CallNextHookEx(nullptr, code, removal, message);
}

boost::signals2::connection WindowsMessageMonitor::Connect(UINT message, const Handler& handler) {
    if (!handler) return {};
    try {
        auto& signal = signals_[message];
        if (!signal) signal = std::make_shared<Signal>();
        return signal->connect([handler](const MSG& msg) {
            try {
                handler(msg);
            } catch (...) {
                Core::LogCurrentException("an event handler failed");
            }
        });
    } catch (const std::exception&) {
        ConnectError error;
        Core::SetCauseFromStdException(error);
        error << MessageInfo(message) << SignalNameInfo("OnMessage");
        throw error;
    }
}

void WindowsMessageMonitor::Dispatch(const MSG& message) const noexcept {
    const auto found = signals_.find(message.message);
    if (found == signals_.end()) return;
    try {
        (*found->second)(message);
    } catch (...) {
        // Only the signal library itself can get here; the handlers are guarded.
        Core::LogCurrentException("dispatching a message failed");
    }
}
