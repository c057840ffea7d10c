// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the hot-key benchmark: the least a program can do to turn a
// key press into a volume change. It grabs Ctrl+Alt+KP_Add (with every lock
// combination) on its own X connection and, on each press, sets the default
// sink to a new level with one libpulse call.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <pulse/pulseaudio.h>
#include <poll.h>

#include <cstdio>
#include <initializer_list>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const KeyCode code = XKeysymToKeycode(display, XK_KP_Add);
    const Window root = DefaultRootWindow(display);
    for (unsigned locks : {0u, unsigned(LockMask), unsigned(Mod2Mask), unsigned(LockMask | Mod2Mask)}) {
        XGrabKey(display, code, ControlMask | Mod1Mask | locks, root, True, GrabModeAsync, GrabModeAsync);
    }
    XSync(display, False);

    pa_threaded_mainloop* loop = pa_threaded_mainloop_new();
    pa_context* context = pa_context_new(pa_threaded_mainloop_get_api(loop), "floor");
    pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
    pa_threaded_mainloop_start(loop);
    std::puts("ready");
    std::fflush(stdout);

    unsigned percent = 10;
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != KeyPress) continue;
        percent = percent >= 90 ? 10 : percent + 1;
        pa_cvolume volume;
        pa_cvolume_set(&volume, 2, static_cast<pa_volume_t>(PA_VOLUME_NORM * percent / 100));
        pa_threaded_mainloop_lock(loop);
        if (pa_operation* op = pa_context_set_sink_volume_by_name(context, "@DEFAULT_SINK@", &volume, nullptr, nullptr)) {
            pa_operation_unref(op);
        }
        pa_threaded_mainloop_unlock(loop);
    }
}
