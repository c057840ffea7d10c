// SPDX-License-Identifier: GPL-3.0-or-later
// The end-to-end benchmark's hands and eyes, with one clock: it sends a volume
// change, a hot key or a wheel turn, and notes when the sound server reports
// the sink changed or when pixels on the screen changed. It holds its
// connections open, so no process start-up is measured.
//
// Commands on stdin, one a line; each answers one line on stdout:
//   window ID | area X Y W H   what `mark` and `pixels` look at       -> ok
//   pointer X Y                moves the pointer there                -> ok
//   mark                       keeps the current pixels               -> ok
//   set PERCENT                sets the default sink's level          -> sent T
//   key                        Ctrl+Alt+KP_Add, pressed and released  -> sent T
//   wheel                      Ctrl+Alt held, the wheel turned up     -> sent T
//   embedded NAME MS           waits until a window of that instance name is
//                              viewable inside the tray host     -> at T ID | timeout
//   sink MS                    waits for a sink change after the last `sent` -> at T | timeout
//   pixels MS COLOURS          waits until the pixels differ from the mark and
//                              show at least COLOURS colours          -> at T | timeout
// T is CLOCK_MONOTONIC in seconds, the clock of Python's time.monotonic().
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <pulse/pulseaudio.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

double Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The time of the latest sink change event, as the client thread sees it.
struct SinkEvents {
    std::mutex mutex;
    std::condition_variable changed;
    double latest = 0;

    void Note() {
        {
            std::lock_guard lock(mutex);
            latest = Now();
        }
        changed.notify_all();
    }

    // The first change at or after `since`, or 0 at the timeout.
    double WaitAfter(double since, int milliseconds) {
        std::unique_lock lock(mutex);
        const bool seen = changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [&] { return latest >= since; });
        return seen ? latest : 0;
    }
};

class SoundServer {
public:
    explicit SoundServer(SinkEvents& events) : events_(events), loop_(pa_threaded_mainloop_new()) {
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "latency probe");
        pa_context_set_state_callback(context_, &SoundServer::OnState, this);
        pa_context_set_subscribe_callback(context_, &SoundServer::OnEvent, this);
        pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        pa_threaded_mainloop_lock(loop_);
        pa_threaded_mainloop_start(loop_);
        while (PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)) && pa_context_get_state(context_) != PA_CONTEXT_READY)
            pa_threaded_mainloop_wait(loop_);
        if (pa_operation* op = pa_context_subscribe(context_, PA_SUBSCRIPTION_MASK_SINK, nullptr, nullptr))
            pa_operation_unref(op);
        pa_threaded_mainloop_unlock(loop_);
    }

    void SetLevel(unsigned percent) {
        pa_cvolume volume;
        pa_cvolume_set(&volume, 2, static_cast<pa_volume_t>(PA_VOLUME_NORM * percent / 100));
        pa_threaded_mainloop_lock(loop_);
        if (pa_operation* op = pa_context_set_sink_volume_by_name(context_, "@DEFAULT_SINK@", &volume, nullptr, nullptr))
            pa_operation_unref(op);
        pa_threaded_mainloop_unlock(loop_);
    }

private:
    static void OnState(pa_context*, void* self) { pa_threaded_mainloop_signal(static_cast<SoundServer*>(self)->loop_, 0); }
    static void OnEvent(pa_context*, pa_subscription_event_type_t type, uint32_t, void* self) {
        if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_CHANGE)
            static_cast<SoundServer*>(self)->events_.Note();
    }

    SinkEvents& events_;
    pa_threaded_mainloop* loop_;
    pa_context* context_;
};

class ScreenWatch {
public:
    // Windows come and go while they are looked at; an error then means "not there".
    ScreenWatch() : display_(XOpenDisplay(nullptr)) { XSetErrorHandler([](Display*, XErrorEvent*) { return 0; }); }
    bool IsOpen() const { return display_ != nullptr; }

    void WatchWindow(Window window) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, window, &attributes);
        drawable_ = window;
        x_ = 0, y_ = 0, width_ = attributes.width, height_ = attributes.height;
    }
    void WatchArea(int x, int y, int width, int height) {
        drawable_ = DefaultRootWindow(display_);
        x_ = x, y_ = y, width_ = width, height_ = height;
    }
    void MovePointer(int x, int y) {
        XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
        XSync(display_, False);
    }
    void Mark() { mark_ = Pixels(); }

    // Polls the tray host's windows, a handful, every millisecond; walking
    // the whole tree that often would load the X server.
    std::pair<double, Window> WaitForEmbedded(const std::string& name, int milliseconds) {
        const double end = Now() + milliseconds / 1000.0;
        Window host = 0;
        while (Now() < end) {
            if (!host) host = Find(DefaultRootWindow(display_), "panel", "trayer", false);
            if (host) {
                if (Window icon = Find(host, name.c_str(), nullptr, true)) return {Now(), icon};
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return {0, 0};
    }

    // Ctrl+Alt with a key pressed and released, or with the wheel turned up.
    void WithCtrlAlt(KeySym key, unsigned button) {
        const KeyCode ctrl = XKeysymToKeycode(display_, XK_Control_L), alt = XKeysymToKeycode(display_, XK_Alt_L);
        XTestFakeKeyEvent(display_, ctrl, True, CurrentTime);
        XTestFakeKeyEvent(display_, alt, True, CurrentTime);
        if (key) {
            const KeyCode code = XKeysymToKeycode(display_, key);
            XTestFakeKeyEvent(display_, code, True, CurrentTime);
            XTestFakeKeyEvent(display_, code, False, CurrentTime);
        } else {
            XTestFakeButtonEvent(display_, button, True, CurrentTime);
            XTestFakeButtonEvent(display_, button, False, CurrentTime);
        }
        XTestFakeKeyEvent(display_, alt, False, CurrentTime);
        XTestFakeKeyEvent(display_, ctrl, False, CurrentTime);
        XFlush(display_);
    }

    // Polls every half millisecond: often enough for figures of a few ms, and
    // seldom enough to leave the X server to the programs being measured.
    double WaitForChange(int milliseconds, std::size_t colours) {
        const double end = Now() + milliseconds / 1000.0;
        while (Now() < end) {
            const std::vector<unsigned long> now = Pixels();
            if (now != mark_ && (colours == 0 || std::set<unsigned long>(now.begin(), now.end()).size() >= colours))
                return Now();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return 0;
    }

private:
    // The first window below `top` whose class hint has that instance (and
    // class) name, and that is viewable if asked.
    Window Find(Window top, const char* instance, const char* className, bool viewable) {
        Window root = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, top, &root, &parent, &children, &count)) return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            XClassHint hint{};
            if (XGetClassHint(display_, children[i], &hint)) {
                const bool match = hint.res_name && std::string(hint.res_name) == instance &&
                                   (!className || (hint.res_class && std::string(hint.res_class) == className));
                if (hint.res_name) XFree(hint.res_name);
                if (hint.res_class) XFree(hint.res_class);
                XWindowAttributes attributes{};
                if (match && (!viewable || (XGetWindowAttributes(display_, children[i], &attributes) &&
                                            attributes.map_state == IsViewable)))
                    found = children[i];
            }
            if (!found) found = Find(children[i], instance, className, viewable);
        }
        if (children) XFree(children);
        return found;
    }

    std::vector<unsigned long> Pixels() {
        std::vector<unsigned long> pixels;
        // A window being unmapped or resized answers with an error: no pixels then.
        XImage* image = XGetImage(display_, drawable_, x_, y_, static_cast<unsigned>(width_), static_cast<unsigned>(height_), AllPlanes, ZPixmap);
        if (!image) return pixels;
        pixels.reserve(static_cast<std::size_t>(width_ * height_));
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) pixels.push_back(XGetPixel(image, x, y));
        XDestroyImage(image);
        return pixels;
    }

    Display* display_;
    Drawable drawable_ = 0;
    int x_ = 0, y_ = 0;
    int width_ = 1, height_ = 1;
    std::vector<unsigned long> mark_;
};

}  // namespace

int main() {
    ScreenWatch screen;
    if (!screen.IsOpen()) {
        std::fputs("latency probe: no X display\n", stderr);
        return 1;
    }
    SinkEvents events;
    SoundServer server(events);
    double sent = 0;
    std::string line;
    auto answer = [](const std::string& text) { std::cout << text << std::endl; };
    auto at = [&](double time) { answer(time > 0 ? "at " + std::to_string(time) : "timeout"); };
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string command;
        in >> command;
        char stamp[64];
        if (command == "window") {
            Window window = 0;
            in >> window;
            screen.WatchWindow(window);
            answer("ok");
        } else if (command == "area") {
            int x = 0, y = 0, width = 1, height = 1;
            in >> x >> y >> width >> height;
            screen.WatchArea(x, y, width, height);
            answer("ok");
        } else if (command == "pointer") {
            int x = 0, y = 0;
            in >> x >> y;
            screen.MovePointer(x, y);
            answer("ok");
        } else if (command == "mark") {
            screen.Mark();
            answer("ok");
        } else if (command == "set" || command == "key" || command == "wheel") {
            unsigned percent = 0;
            in >> percent;
            sent = Now();
            if (command == "set") server.SetLevel(percent);
            if (command == "key") screen.WithCtrlAlt(XK_KP_Add, 0);
            if (command == "wheel") screen.WithCtrlAlt(0, 4);
            std::snprintf(stamp, sizeof stamp, "sent %.6f", sent);
            answer(stamp);
        } else if (command == "embedded") {
            std::string name;
            int milliseconds = 20000;
            in >> name >> milliseconds;
            const auto [time, window] = screen.WaitForEmbedded(name, milliseconds);
            answer(time > 0 ? "at " + std::to_string(time) + " " + std::to_string(window) : "timeout");
        } else if (command == "sink") {
            int milliseconds = 2000;
            in >> milliseconds;
            at(events.WaitAfter(sent, milliseconds));
        } else if (command == "pixels") {
            int milliseconds = 2000;
            std::size_t colours = 0;
            in >> milliseconds >> colours;
            at(screen.WaitForChange(milliseconds, colours));
        } else {
            answer("unknown");
        }
    }
}
