// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Waits for tests that run the GUI thread's main loop. The loop blocks while
// nothing is ready; a test waits for what it can check, and watches a span of
// time only for reports that must not come.

#include <chrono>
#include <functional>

namespace MainLoop {

using namespace std::chrono_literals;

// How long a wait lasts before it fails: generous, so that a loaded machine
// does not fail a test that works, yet a broken build fails instead of hanging.
inline constexpr std::chrono::milliseconds Patience = 10s;
// How long a test watches for a report that should not come.
inline constexpr std::chrono::milliseconds QuietSpan = 300ms;

// Runs the loop until `done` holds or `bound` has passed; returns whether it
// holds. `done` is checked after each round and at least every 20 ms, so it
// may read state the loop is not told about (the X server, another thread).
bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = Patience);

// Runs the loop for the whole `span`, so that a report that should not come
// has had every chance to come.
void SpinQuietly(std::chrono::milliseconds span = QuietSpan);

// Handles what is ready now, without waiting for more.
void RunPending();

}  // namespace MainLoop
