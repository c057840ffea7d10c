#pragma once

#include "core/Error.h"
#include "core/WindowsTypes.h"

#include <boost/signals2/signal.hpp>

#include <functional>
#include <map>
#include <memory>

class MessageFeed;

// The one place that sees the GUI thread's messages and hands each to the
// handlers registered for its number, in the order they were connected.
// There is one per process, created on first use from the GUI thread.
class WindowsMessageMonitor {
public:
    SONARI_ERROR(WindowsMessageMonitor, Error, Core::RuntimeError);
    SONARI_ERROR(WindowsMessageMonitor, CreateError, Error);
    SONARI_ERROR(WindowsMessageMonitor, ConnectError, ::ConnectError);

    using Handler = std::function<void(const MSG&)>;

    static WindowsMessageMonitor& Instance();

    WindowsMessageMonitor(const WindowsMessageMonitor&) = delete;
    WindowsMessageMonitor& operator=(const WindowsMessageMonitor&) = delete;
    ~WindowsMessageMonitor();

    // An empty handler is not connected; the returned connection is then empty.
    boost::signals2::connection Connect(unsigned int message, const Handler& handler);

    // Runs the handlers of the message's number; called on the GUI thread by the
    // platform's message feed. A handler that lets an error escape is logged and
    // the remaining handlers still run.
    void Dispatch(const MSG& message) const noexcept;

private:
    using Signal = boost::signals2::signal<void(const MSG&)>;

    WindowsMessageMonitor();

    std::map<unsigned int, std::shared_ptr<Signal>> signals_;
    std::unique_ptr<MessageFeed> feed_;
};

// Queues a message for the GUI thread, where the monitor dispatches it. Safe to
// call from any thread; messages keep the order in which they were posted.
void PostGuiThreadMessage(UINT message, WPARAM wParam, LPARAM lParam) noexcept;
