// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TerminationRequests.h"

#include "core/Log.h"

#include <X11/Xlib.h>
#include <glib-unix.h>
#include <unistd.h>

#include <csignal>

namespace {

std::function<void()> handler;
std::function<void()> lossHandler;
guint sources[3] = {0, 0, 0};

gboolean OnSignal(gpointer) {
    if (handler) handler();
    return G_SOURCE_CONTINUE;
}

// Xlib calls this from whichever call found the connection gone, deep inside
// the toolkit or our own X code. Nothing can be closed or drawn any more:
// the toolkit, left running, draws on the dead connection and crashes inside
// the X libraries. So only what outlives the process is tidied, and the
// program ends here, as Xlib's own handler would, but with status 0.
int OnIoError(Display*) {
    Core::LogWarning("the X server went away; ending");
    if (lossHandler) lossHandler();
    _exit(0);
}

}  // namespace

void WatchTerminationRequests(std::function<void()> onRequest, std::function<void()> onDisplayLoss) {
    handler = std::move(onRequest);
    lossHandler = std::move(onDisplayLoss);
    // GLib turns the signals into main-loop events, so the handler runs on the GUI thread.
    if (!sources[0]) sources[0] = g_unix_signal_add(SIGTERM, OnSignal, nullptr);
    if (!sources[1]) sources[1] = g_unix_signal_add(SIGINT, OnSignal, nullptr);
    // A closed terminal or a logout: end cleanly too, rather than die with the lock held.
    if (!sources[2]) sources[2] = g_unix_signal_add(SIGHUP, OnSignal, nullptr);
    // Replaces the toolkit's handler, which ends the process with status 1.
    XSetIOErrorHandler(OnIoError);
}

void StopWatchingTerminationRequests() noexcept {
    for (guint& source : sources) {
        if (source) g_source_remove(source);
        source = 0;
    }
    handler = nullptr;
    lossHandler = nullptr;
}
