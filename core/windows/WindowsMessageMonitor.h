// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"

#include <boost/signals2/signal.hpp>

#include <windows.h>

#include <functional>
#include <map>
#include <memory>

// Sees every message the GUI thread removes from its queue, through a
// message-retrieval hook, and hands each to the handlers registered for its
// number, in the order they were connected. The Windows side of the program's
// event sources (hot keys, the wave mixer, the GUI thread's posted work)
// registers here and turns the messages into the program's own events. One
// per process, created on first use from the GUI thread.
class WindowsMessageMonitor {
public:
    SONARI_ERROR(WindowsMessageMonitor, Error, Core::RuntimeError);
    SONARI_ERROR(WindowsMessageMonitor, CreateError, Error);
    SONARI_ERROR(WindowsMessageMonitor, ConnectError, ::ConnectError);

    using Handler = std::function<void(const MSG&)>;

    // Throws CreateError when the hook cannot be installed; the next call tries again.
    static WindowsMessageMonitor& Instance();

    WindowsMessageMonitor(const WindowsMessageMonitor&) = delete;
    WindowsMessageMonitor& operator=(const WindowsMessageMonitor&) = delete;
    ~WindowsMessageMonitor();

    // An empty handler is not connected; the returned connection is then empty.
    boost::signals2::connection Connect(UINT message, const Handler& handler);

    // Runs the handlers of the message's number. A handler that lets an error
    // escape is logged and the remaining handlers still run: nothing may cross
    // the system's hook call.
    void Dispatch(const MSG& message) const noexcept;

private:
    using Signal = boost::signals2::signal<void(const MSG&)>;

    WindowsMessageMonitor();
    static LRESULT CALLBACK OnGetMessage(int code, WPARAM removal, LPARAM message);

    HHOOK hook_ = nullptr;
    std::map<UINT, std::shared_ptr<Signal>> signals_;
};
