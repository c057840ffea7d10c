// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TerminationRequests.h"

#include <glib-unix.h>

#include <csignal>

namespace {

std::function<void()> handler;
guint sources[3] = {0, 0, 0};

gboolean OnSignal(gpointer) {
    if (handler) handler();
    return G_SOURCE_CONTINUE;
}

}  // namespace

void WatchTerminationRequests(std::function<void()> onRequest) {
    handler = std::move(onRequest);
    // GLib turns the signals into main-loop events, so the handler runs on the GUI thread.
    if (!sources[0]) sources[0] = g_unix_signal_add(SIGTERM, OnSignal, nullptr);
    if (!sources[1]) sources[1] = g_unix_signal_add(SIGINT, OnSignal, nullptr);
    // A closed terminal or a logout: end cleanly too, rather than die with the lock held.
    if (!sources[2]) sources[2] = g_unix_signal_add(SIGHUP, OnSignal, nullptr);
}

void StopWatchingTerminationRequests() noexcept {
    for (guint& source : sources) {
        if (source) g_source_remove(source);
        source = 0;
    }
    handler = nullptr;
}
