// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GuiThread.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

// Reports a value that changes on another thread to a handler on the GUI
// thread, where only the latest value counts: a value that arrives while a
// report is still waiting to run replaces the waiting one. A burst of changes
// faster than the GUI thread follows costs one report, not one per change.
// The report keeps its place in the queue, the place of the first change of
// the burst. Nothing is reported once the object is gone.
template <class Value>
class CoalescedReport {
public:
    using Handler = std::function<void(Value)>;

    explicit CoalescedReport(Handler handler) : state_(std::make_shared<State>(std::move(handler))) {}

    // Any thread.
    void operator()(Value value) {
        {
            std::lock_guard lock(state_->mutex);
            const bool waiting = state_->latest.has_value();
            state_->latest = std::move(value);
            if (waiting) return;
        }
        GuiThread::Post([weak = std::weak_ptr<State>(state_)] {
            if (const auto state = weak.lock()) state->Report();
        });
    }

private:
    struct State {
        explicit State(Handler handler) : handler(std::move(handler)) {}

        void Report() {
            std::optional<Value> value;
            {
                std::lock_guard lock(mutex);
                value.swap(latest);
            }
            if (value) handler(std::move(*value));
        }

        std::mutex mutex;
        std::optional<Value> latest;  // set while a report waits
        Handler handler;
    };

    std::shared_ptr<State> state_;
};
