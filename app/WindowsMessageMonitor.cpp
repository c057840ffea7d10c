/*
 * Keeps one signal per message number and runs that signal's handlers when a message with the
 * number is dispatched. Connect creates the signal on demand and wraps the handler so that an
 * error is logged with the message number and goes no further. Nothing here locks the map, so
 * connecting and dispatching belong on the same thread.
 */
#include "app/WindowsMessageMonitor.h"

#include "app/MessageFeed.h"
#include "core/ErrorInfo.h"
#include "core/Log.h"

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

WindowsMessageMonitor::WindowsMessageMonitor() : feed_(std::make_unique<MessageFeed>()) {}

WindowsMessageMonitor::~WindowsMessageMonitor() = default;

// The wrapper holds its own copy of the handler, so the caller's may go away. A standard exception
// while connecting becomes the cause of a ConnectError that also carries the message number.
boost::signals2::connection WindowsMessageMonitor::Connect(unsigned int message, const Handler& handler) {
    if (!handler) return {};
    try {
        auto& signal = signals_[message];
        if (!signal) signal = std::make_shared<Signal>();
        return signal->connect([handler, message](const MSG& msg) {
            try {
                handler(msg);
            } catch (...) {
                Core::LogError((boost::format("a handler of message 0x%1$X failed") % message).str(),
                               Core::GetCurrentExceptionDetails());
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
    // A lookup with find adds no entry for numbers nobody has connected to.
    const auto found = signals_.find(message.message);
    if (found == signals_.end()) return;
    try {
        (*found->second)(message);
    } catch (...) {
        // Only the signal library itself can get here; the handlers are guarded.
        Core::LogError("dispatching a message failed", Core::GetCurrentExceptionDetails());
    }
}
