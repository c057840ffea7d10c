// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/MainLoop.h"

#include <glib.h>

namespace MainLoop {

namespace {

constexpr guint TickMs = 20;

// Wakes the loop every tick while it lives, for conditions that change
// without an event of the loop's own.
class Tick {
public:
    Tick() : id_(g_timeout_add(TickMs, [](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr)) {}
    ~Tick() { g_source_remove(id_); }
    Tick(const Tick&) = delete;
    Tick& operator=(const Tick&) = delete;

private:
    guint id_;
};

}  // namespace

bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
    const gint64 deadline = g_get_monotonic_time() + std::chrono::microseconds(bound).count();
    const Tick tick;
    while (!done()) {
        if (g_get_monotonic_time() >= deadline) return false;
        g_main_context_iteration(nullptr, TRUE);
    }
    return true;
}

void SpinQuietly(std::chrono::milliseconds span) {
    RunUntil([] { return false; }, span);
}

void RunPending() {
    // Bounded, as a source that is always ready would never let go.
    for (int round = 0; round < 1000 && g_main_context_iteration(nullptr, FALSE); ++round) {
    }
}

}  // namespace MainLoop
