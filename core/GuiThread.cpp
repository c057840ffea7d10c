// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GuiThread.h"

#include "core/Error.h"
#include "core/Log.h"
#include "core/PostedWork.h"

void GuiThread::Post(std::function<void()> work) noexcept {
    try {
        PostedWork::Queue().Push(std::move(work));
    } catch (...) {
        // Out of memory: the work is lost.
    }
}

PostedWork& PostedWork::Queue() {
    static PostedWork queue;
    return queue;
}

void PostedWork::Push(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    WakeGuiThread();
}

std::optional<std::function<void()>> PostedWork::TakeOne() {
    std::lock_guard lock(mutex_);
    if (work_.empty()) return std::nullopt;
    std::function<void()> work = std::move(work_.front());
    work_.pop_front();
    return work;
}

void PostedWork::RunPending() noexcept {
    // Work posted meanwhile waits for the next wake-up, so a steady stream of
    // it cannot keep the loop from the toolkit's own events.
    std::size_t count = 0;
    {
        std::lock_guard lock(mutex_);
        count = work_.size();
    }
    for (; count > 0; --count) {
        auto work = TakeOne();
        if (!work) break;  // a modal loop inside an earlier piece ran it
        try {
            (*work)();
        } catch (...) {
            Core::LogCurrentException("an event handler failed");
        }
    }
}
