// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

class wxWindow;

// Periodic timers belonging to a window, told apart by number. The toolkit's
// timers drive them on every platform; ticks arrive on the GUI thread.
class WindowTimers {
public:
    using TickHandler = std::function<void(unsigned id)>;

    WindowTimers(wxWindow& owner, TickHandler onTick);
    ~WindowTimers();
    WindowTimers(const WindowTimers&) = delete;
    WindowTimers& operator=(const WindowTimers&) = delete;

    // Starting a running timer restarts its interval. A timer the platform
    // refuses raises the platform's error.
    void Start(unsigned id, unsigned milliseconds);
    void Stop(unsigned id);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
