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
    while (auto work = TakeOne()) {
        try {
            (*work)();
        } catch (...) {
            Core::LogCurrentException("an event handler failed");
        }
    }
}
