// SPDX-License-Identifier: GPL-3.0-or-later
// Another program's full-screen window for the end-to-end tests: maps a window
// that asks the window manager for the full-screen state and takes the focus,
// then waits until it is terminated.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <unistd.h>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 640, 480, 0, 0,
                                              BlackPixel(display, screen));
    XStoreName(display, window, "full screen");
    Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&fullScreen), 1);
    XMapRaised(display, window);
    XSync(display, False);
    std::puts("shown");
    std::fflush(stdout);
    pause();
}
