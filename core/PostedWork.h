// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <optional>

// The queue behind GuiThread::Post, shared by the portable side and the
// platform's wake-up of the GUI thread's event loop.
class PostedWork {
public:
    static PostedWork& Queue();

    // Any thread. Wakes the GUI thread once the work is queued.
    void Push(std::function<void()> work);

    // On the GUI thread, when woken: runs the work queued so far one piece at
    // a time, so that a piece that opens a modal loop leaves the rest to run
    // inside that loop, still in order. Work posted while it runs wakes the
    // loop again.
    void RunPending() noexcept;

private:
    PostedWork() = default;
    std::optional<std::function<void()>> TakeOne();

    std::mutex mutex_;
    std::deque<std::function<void()>> work_;
};

// Defined by the platform: makes the GUI thread's event loop call
// PostedWork::Queue().RunPending() soon. Safe from any thread.
void WakeGuiThread() noexcept;
