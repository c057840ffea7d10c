// SPDX-License-Identifier: GPL-3.0-or-later
#include "XWindows.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <wx/window.h>

#include <functional>

namespace XWindows {

namespace {

// Lets tests ask the X server what is really on screen: where windows are, their shape, parent and
// pixels, and which ones are embedded tray icons. The queries share GDK's own X connection, so
// they need GDK to be initialised with an X11 display. Those that take a window id hold an error
// trap while they run, and most first sync so that the toolkit's earlier requests have taken
// effect.
Display* Connection() { return gdk_x11_display_get_xdisplay(gdk_display_get_default()); }

// Windows of other clients may go while we look at them; their errors must
// not end the test program.
class IgnoreXErrors {
public:
    // Traps nest, as when XEmbedClients calls IsOnScreen; tying each to a scope pops them in
    // reverse order on every return path.
    IgnoreXErrors() { gdk_x11_display_error_trap_push(gdk_display_get_default()); }
    ~IgnoreXErrors() { gdk_x11_display_error_trap_pop_ignored(gdk_display_get_default()); }
};

}  // namespace

unsigned long Root() { return DefaultRootWindow(Connection()); }

// Gives 0 while the widget has no GDK window, that is, before it is realised.
unsigned long IdOf(wxWindow& window) {
    GdkWindow* gdkWindow = gtk_widget_get_window(window.GetHandle());
    return gdkWindow ? gdk_x11_window_get_xid(gdkWindow) : 0;
}

Rect Geometry(unsigned long window) {
    IgnoreXErrors ignore;
    Display* display = Connection();
    XSync(display, False);
    // Zeroed so that a window that has gone reports a width and height of 0.
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    int x = 0, y = 0;
    Window child;
    // The position in the attributes is relative to the parent; translating the window's origin to
    // the root gives the place on screen, also after a reparenting.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

bool IsOnScreen(unsigned long window) {
    IgnoreXErrors ignore;
    Display* display = Connection();
    XSync(display, False);
    XWindowAttributes attributes{};
    // IsViewable also requires every ancestor to be mapped, so a mapped window inside a hidden
    // parent does not count.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

std::optional<Rect> WorkArea() {
    Display* display = Connection();
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    const Atom workArea = XInternAtom(display, "_NET_WORKAREA", False);
    // Reads four values, x, y, width and height, of the first desktop. A missing property still
    // returns Success, with a count of 0, hence the check of the count.
    if (XGetWindowProperty(display, DefaultRootWindow(display), workArea, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success || count < 4) {
        if (data) XFree(data);
        return std::nullopt;
    }
    // Xlib hands out 32-bit properties as an array of long, even where long has 64 bits.
    const long* values = reinterpret_cast<const long*>(data);
    Rect rect{int(values[0]), int(values[1]), int(values[2]), int(values[3])};
    XFree(data);
    return rect;
}

std::vector<Rect> Shape(unsigned long window) {
    IgnoreXErrors ignore;
    Display* display = Connection();
    XSync(display, False);
    int count = 0, ordering = 0;
    // The rectangles are relative to the window's origin; a window without a shape of its own
    // yields one covering all of it.
    XRectangle* rects = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
    std::vector<Rect> result;
    for (int i = 0; i < count; ++i) result.push_back({rects[i].x, rects[i].y, rects[i].width, rects[i].height});
    if (rects) XFree(rects);
    return result;
}

unsigned long ParentOf(unsigned long window) {
    IgnoreXErrors ignore;
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    XQueryTree(Connection(), window, &root, &parent, &children, &count);
    // The list of children is not needed here, but XQueryTree allocates it and leaves freeing it
    // to the caller.
    if (children) XFree(children);
    return parent;
}

std::vector<unsigned long> XEmbedClients() {
    IgnoreXErrors ignore;
    Display* display = Connection();
    XSync(display, False);
    const Atom info = XInternAtom(display, "_XEMBED_INFO", False);
    std::vector<unsigned long> found;
    // A std::function, because the lambda has to call itself to walk down the tree; a parent is
    // looked at before its children.
    std::function<void(Window)> visit = [&](Window window) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        // Only the presence of the property matters, not its contents: type is None where a window
        // lacks it.
        if (XGetWindowProperty(display, window, info, 0, 2, False, AnyPropertyType, &type, &format, &count, &after,
                               &data) == Success && type != None && IsOnScreen(window))
            found.push_back(window);
        if (data) XFree(data);
        Window root, parent, *children = nullptr;
        unsigned int n = 0;
        // Fails if the window has gone since its parent listed it; that branch is then skipped and
        // the walk goes on.
        if (XQueryTree(display, window, &root, &parent, &children, &n)) {
            for (unsigned int i = 0; i < n; ++i) visit(children[i]);
            if (children) XFree(children);
        }
    };
    visit(DefaultRootWindow(display));
    return found;
}

unsigned long PixelAt(unsigned long window, int x, int y) {
    IgnoreXErrors ignore;
    Display* display = Connection();
    XSync(display, False);
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    // Cannot be mistaken for a colour, since real pixels are masked to their low 24 bits below.
    if (!image) return ~0ul;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

}  // namespace XWindows
