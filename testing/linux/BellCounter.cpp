// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/BellCounter.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

// Counts the keyboard bells of the X server. The constructor opens a display connection of its own
// and selects XKB bell notices on it; Take() then empties that connection's queue, so each call
// returns the bells since the one before.
struct BellCounter::Connection {
    Display* display = nullptr;
    int eventBase = -1;
};

BellCounter::BellCounter() : connection_(std::make_unique<Connection>()) {
    connection_->display = XOpenDisplay(nullptr);
    int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
    if (connection_->display &&
        XkbQueryExtension(connection_->display, &opcode, &connection_->eventBase, &error, &major, &minor)) {
        XkbSelectEvents(connection_->display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
        // The round trip makes the server take in the selection before the constructor returns, so
        // a bell rung right afterwards is counted.
        XSync(connection_->display, False);
    } else {
        connection_->eventBase = -1;
    }
}

BellCounter::~BellCounter() {
    if (connection_->display) XCloseDisplay(connection_->display);
}

bool BellCounter::IsListening() const { return connection_->display && connection_->eventBase >= 0; }

int BellCounter::Take() {
    Display* display = connection_->display;
    if (!display) return 0;
    XSync(display, False);
    int bells = 0;
    while (XPending(display)) {
        XEvent event;
        XNextEvent(display, &event);
        // XKB sends its events under one type, the event base; xkb_type tells them apart.
        if (event.type == connection_->eventBase && reinterpret_cast<XkbEvent&>(event).any.xkb_type == XkbBellNotify) {
            ++bells;
        }
    }
    return bells;
}
