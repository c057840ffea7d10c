// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the feedback figures: the least a wxWidgets program does to
// show a change. Its tray icon flips between two ready pictures on every sink
// change the sound server reports; Ctrl+Alt+KP_Add (grabbed on its own X
// connection) sets the sink and shows a ready picture in a borderless window;
// the wheel turned up with Ctrl+Alt over its small window sets the sink.
// Prints "ready" once everything is set up.
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <glib-unix.h>
#include <pulse/pulseaudio.h>
#include <wx/app.h>
#include <wx/bmpbndl.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/taskbar.h>
#include <wx/timer.h>

#include <cstdio>
#include <functional>
#include <initializer_list>

namespace {

wxBitmap Filled(int size, const wxColour& from, const wxColour& to) {
    wxBitmap bitmap(size, size, 24);
    wxMemoryDC dc(bitmap);
    dc.GradientFillLinear(wxRect(0, 0, size, size), from, to, wxDOWN);
    return bitmap;
}

wxIcon IconOf(const wxBitmap& bitmap) {
    wxIcon icon;
    icon.CopyFromBitmap(bitmap);
    return icon;
}

// Two threads meet here: the libpulse loop's own thread runs OnState and OnEvent, while Step is
// called from the GUI thread. So Step takes the loop's lock, and OnEvent queues its callback for
// the GUI thread.
class Sink {
public:
    // Both callbacks are set before the loop's thread starts, so the change to ready, which
    // triggers the subscription, cannot be missed. The constructor does not wait for the
    // connection.
    explicit Sink(std::function<void()> onChange) : onChange_(std::move(onChange)), loop_(pa_threaded_mainloop_new()) {
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "floor");
        pa_context_set_state_callback(context_, &Sink::OnState, this);
        pa_context_set_subscribe_callback(context_, &Sink::OnEvent, this);
        pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        pa_threaded_mainloop_start(loop_);
    }

    // Consecutive calls ask for different levels: 11, 12 and so on up to 90, then 10 again.
    // Multiplying before dividing keeps the precision in integers: 11 percent is 65536 * 11 / 100
    // = 7208.
    void Step() {
        percent_ = percent_ >= 90 ? 10 : percent_ + 1;
        pa_cvolume volume;
        pa_cvolume_set(&volume, 2, static_cast<pa_volume_t>(PA_VOLUME_NORM * percent_ / 100));
        pa_threaded_mainloop_lock(loop_);
        // The result is null while the context is not ready, and nothing is sent then.
        // Unreferencing drops only this handle; the request still runs.
        if (pa_operation* op = pa_context_set_sink_volume_by_name(context_, "@DEFAULT_SINK@", &volume, nullptr, nullptr))
            pa_operation_unref(op);
        pa_threaded_mainloop_unlock(loop_);
    }

private:
    // Subscribing needs a ready context. The loop's thread already holds the lock here.
    static void OnState(pa_context* context, void*) {
        if (pa_context_get_state(context) != PA_CONTEXT_READY) return;
        if (pa_operation* op = pa_context_subscribe(context, PA_SUBSCRIPTION_MASK_SINK, nullptr, nullptr))
            pa_operation_unref(op);
    }
    static void OnEvent(pa_context*, pa_subscription_event_type_t type, uint32_t, void* self) {
        // The value packs the facility with the kind of event; the mask leaves the kind, so added
        // and removed sinks are passed over.
        if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) != PA_SUBSCRIPTION_EVENT_CHANGE) return;
        wxTheApp->CallAfter(static_cast<Sink*>(self)->onChange_);
    }

    std::function<void()> onChange_;
    pa_threaded_mainloop* loop_;
    pa_context* context_;
    unsigned percent_ = 10;
};

class FloorFeedback : public wxApp {
public:
    bool OnInit() override {
        pictures_[0] = IconOf(Filled(16, *wxGREEN, *wxBLUE));
        pictures_[1] = IconOf(Filled(16, *wxRED, *wxYELLOW));
        tray_ = new wxTaskBarIcon();
        tray_->SetIcon(pictures_[0], "floor");
        // Runs for a change by any client, so the icon follows the server's reports and not the
        // calls to Step.
        sink_ = new Sink([this] {
            shown_ ^= 1;
            tray_->SetIcon(pictures_[shown_], "floor");
        });

        display_ = new wxFrame(nullptr, wxID_ANY, "display floor", wxDefaultPosition, wxDefaultSize,
                               wxBORDER_NONE | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR);
        displayPicture_ = Filled(120, wxColour(0, 179, 72), wxColour(40, 40, 200));
        display_->SetClientSize(120, 120);
        // The toolkit then erases no background, so the paint handler must cover the whole client
        // area: picture and window are both 120 pixels square.
        display_->SetBackgroundStyle(wxBG_STYLE_PAINT);
        display_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(display_);
            dc.DrawBitmap(displayPicture_, 0, 0);
        });
        hide_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { display_->Hide(); });

        auto* wheel = new wxFrame(nullptr, wxID_ANY, "wheel floor", wxDefaultPosition, wxSize(120, 120));
        wheel->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) {
            if (event.ControlDown() && event.AltDown() && event.GetWheelRotation() > 0) sink_->Step();
        });
        wheel->Show();

        if (!GrabKey()) return false;
        std::puts("ready");
        // On a pipe the line would otherwise stay in the buffer.
        std::fflush(stdout);
        return true;
    }

private:
    bool GrabKey() {
        keys_ = XOpenDisplay(nullptr);
        if (!keys_) return false;
        const KeyCode code = XKeysymToKeycode(keys_, XK_KP_Add);
        // A grab matches the modifier state exactly, so a grab of plain Ctrl+Alt would not fire
        // with Caps Lock or Num Lock (usually Mod2) on.
        for (unsigned locks : {0u, unsigned(LockMask), unsigned(Mod2Mask), unsigned(LockMask | Mod2Mask)})
            XGrabKey(keys_, code, ControlMask | Mod1Mask | locks, DefaultRootWindow(keys_), True, GrabModeAsync,
                     GrabModeAsync);
        // Waits until the server has processed the grabs, so they come before "ready".
        XSync(keys_, False);
        g_unix_fd_add(ConnectionNumber(keys_), G_IO_IN, &FloorFeedback::OnKeys, this);
        return true;
    }

    static gboolean OnKeys(gint, GIOCondition, gpointer self) {
        auto* app = static_cast<FloorFeedback*>(self);
        // One socket read can queue several events in Xlib; those left there would not make the
        // descriptor readable again.
        while (XPending(app->keys_)) {
            XEvent event;
            XNextEvent(app->keys_, &event);
            if (event.type != KeyPress) continue;
            app->sink_->Step();
            app->display_->CentreOnScreen();
            app->display_->ShowWithoutActivating();
            // A further press restarts the countdown: presses at 0 and 600 ms hide the window at
            // 1600 ms.
            app->hide_.StartOnce(1000);
        }
        return G_SOURCE_CONTINUE;
    }

    wxIcon pictures_[2];
    int shown_ = 0;
    wxTaskBarIcon* tray_ = nullptr;
    Sink* sink_ = nullptr;
    wxFrame* display_ = nullptr;
    wxBitmap displayPicture_;
    wxTimer hide_;
    Display* keys_ = nullptr;
};

}  // namespace

wxIMPLEMENT_APP(FloorFeedback);
