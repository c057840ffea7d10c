// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TerminationRequests.h"

#include "core/Log.h"

#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#include <glib-unix.h>

#include <csignal>

namespace {

std::function<void()> handler;
guint sources[3] = {0, 0, 0};
guint displayLossSource = 0;
bool displayLost = false;

gboolean OnSignal(gpointer) {
    if (handler) handler();
    return G_SOURCE_CONTINUE;
}

gboolean OnDisplayLoss(gpointer) {
    displayLossSource = 0;
    if (handler) handler();
    return G_SOURCE_REMOVE;
}

// Xlib calls this from whichever call found the connection gone, deep inside
// the toolkit or our own X code; the exit is asked for from the main loop.
// The toolkit's own handler would end the process on the spot, lock and all.
int OnIoError(Display*) {
    if (!displayLost) {
        displayLost = true;
        Core::LogWarning("the X server went away; ending");
        // Above the toolkit's event source, which a dead connection keeps ready.
        displayLossSource = g_idle_add_full(G_PRIORITY_HIGH, OnDisplayLoss, nullptr, nullptr);
    }
    return 0;
}

}  // namespace

void WatchTerminationRequests(std::function<void()> onRequest) {
    handler = std::move(onRequest);
    // GLib turns the signals into main-loop events, so the handler runs on the GUI thread.
    if (!sources[0]) sources[0] = g_unix_signal_add(SIGTERM, OnSignal, nullptr);
    if (!sources[1]) sources[1] = g_unix_signal_add(SIGINT, OnSignal, nullptr);
    // A closed terminal or a logout: end cleanly too, rather than die with the lock held.
    if (!sources[2]) sources[2] = g_unix_signal_add(SIGHUP, OnSignal, nullptr);
    // The X server going away. Once the handler has returned, Xlib lets the
    // call that noticed fail instead of exiting, when the connection has a
    // do-nothing exit handler: the toolkit's gets one here, ours has its own.
    XSetIOErrorHandler(OnIoError);
    if (GdkDisplay* display = gdk_display_get_default(); display && GDK_IS_X11_DISPLAY(display))
        XSetIOErrorExitHandler(gdk_x11_display_get_xdisplay(display), [](Display*, void*) {}, nullptr);
}

bool HasLostDisplay() noexcept { return displayLost; }

void StopWatchingTerminationRequests() noexcept {
    for (guint& source : sources) {
        if (source) g_source_remove(source);
        source = 0;
    }
    if (displayLossSource) g_source_remove(displayLossSource);
    displayLossSource = 0;
    handler = nullptr;
}
