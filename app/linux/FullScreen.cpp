// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FullScreen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <gdk/gdk.h>
#include <gdk/gdkx.h>

#include <algorithm>

namespace {

// Reads a property of 32-bit items; empty when absent.
template <class Use>
void WithProperty(Display* display, Window window, const char* name, Atom type, Use use) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    // The length of 1024 counts 32-bit units, so at most 1024 items are read. Xlib hands out items
    // of format 32 as unsigned long, whatever the size of that type, hence the cast below.
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count, &remaining,
                           &data) == Success &&
        data && format == 32) {
        use(reinterpret_cast<const unsigned long*>(data), count);
    }
    // The items are gone after this, so the callback must copy what it wants to keep.
    if (data) XFree(data);
}

// The window manager's active window, or, with none answering, the top-level
// window that holds the keyboard focus.
Window ActiveWindow(Display* display, Window root) {
    Window active = None;
    WithProperty(display, root, "_NET_ACTIVE_WINDOW", XA_WINDOW, [&](const unsigned long* items, unsigned long count) {
        if (count) active = items[0];
    });
    if (active != None) return active;

    int revert = 0;
    XGetInputFocus(display, &active, &revert);
    // PointerRoot is a focus mode and not a window, so there is nothing to climb from.
    if (active == None || active == PointerRoot) return None;
    // The focus often sits on an inner window. Climbing until the parent is the root gives the
    // top-level one: from a text field in a dialog in a frame, the result is the frame.
    for (;;) {
        Window parent = None, rootReturn = None, *children = nullptr;
        unsigned int childCount = 0;
        if (!XQueryTree(display, active, &rootReturn, &parent, &children, &childCount)) return None;
        if (children) XFree(children);
        if (parent == root || parent == None) return active;
        active = parent;
    }
}

bool HasFullScreenState(Display* display, Window window) {
    const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    bool found = false;
    WithProperty(display, window, "_NET_WM_STATE", XA_ATOM, [&](const unsigned long* items, unsigned long count) {
        // The state is a list of atoms in no fixed order, so the whole list is searched.
        found = std::find(items, items + count, fullScreen) != items + count;
    });
    return found;
}

// True when the window's rectangle is exactly the full rectangle of the
// monitor it overlaps most; false when it overlaps none.
bool CoversItsMonitor(GdkDisplay* gdkDisplay, Display* display, Window root, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) return false;
    int x = 0, y = 0;
    Window child = None;
    // The attributes give a position relative to the parent window; translating the point 0, 0 to
    // the root gives the position on the screen.
    XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
    const GdkRectangle rect{x, y, attributes.width, attributes.height};

    GdkRectangle best{};
    int bestArea = 0;
    for (int i = 0, n = gdk_display_get_n_monitors(gdkDisplay); i < n; ++i) {
        GdkRectangle monitor, overlap;
        gdk_monitor_get_geometry(gdk_display_get_monitor(gdkDisplay, i), &monitor);
        // The strict comparison keeps the first monitor on a tie. A 1920 by 1050 window at 0, 0 on
        // a 1920 by 1080 monitor picks that monitor but fails the equality test below, as it
        // leaves 30 rows free.
        if (gdk_rectangle_intersect(&rect, &monitor, &overlap) && overlap.width * overlap.height > bestArea) {
            bestArea = overlap.width * overlap.height;
            best = monitor;
        }
    }
    return bestArea > 0 && gdk_rectangle_equal(&rect, &best);
}

}  // namespace

bool IsFullScreenActive() {
    GdkDisplay* gdkDisplay = gdk_display_get_default();
    if (!gdkDisplay || !GDK_IS_X11_DISPLAY(gdkDisplay)) return false;
    Display* display = gdk_x11_display_get_xdisplay(gdkDisplay);
    const Window root = DefaultRootWindow(display);

    gdk_x11_display_error_trap_push(gdkDisplay);  // the window may vanish while we look
    const Window active = ActiveWindow(display, root);
    const bool result = active != None && active != root &&
                        (HasFullScreenState(display, active) || CoversItsMonitor(gdkDisplay, display, root, active));
    // Each push needs its pop, so nothing between the two may return early.
    gdk_x11_display_error_trap_pop_ignored(gdkDisplay);
    return result;
}
