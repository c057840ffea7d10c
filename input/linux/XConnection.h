// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "input/linux/XModifierMasks.h"

#include <X11/Xlib.h>

#include <functional>
#include <vector>

// The program's own connection to the X server for grabs and raw input events,
// watched by the GUI thread's GLib main loop. Everything here runs on the GUI
// thread. One per process, opened on first use.
class XConnection {
public:
    SONARI_ERROR(XConnection, OpenError, Core::RuntimeError);

    // The keyboard as the event stream last reported it: modifier state, group
    // and pointer buttons (X masks), current at the event being dispatched.
    struct KeyboardState {
        unsigned int modifiers = 0;
        int group = 0;
        unsigned int buttons = 0;
    };

    // Called for every event; a generic event's cookie data is already fetched.
    using Listener = std::function<void(XEvent&)>;

    // Throws OpenError when there is no X display or it lacks XInput 2.2 or XKB.
    static XConnection& Instance();

    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    ~XConnection();

    Display* Get() const noexcept { return display_; }
    ::Window Root() const noexcept { return root_; }
    int XInputOpcode() const noexcept { return xiOpcode_; }
    const KeyboardState& State() const noexcept { return state_; }
    const XModifierMasks& Masks() const noexcept { return masks_; }

    int AddListener(Listener listener);
    void RemoveListener(int id) noexcept;

    // XInput2 raw events (XI_RawKeyPress, XI_RawButtonPress, ...) are selected
    // on the root window while at least one user wants them.
    void WantRawEvent(int type) noexcept;
    void UnwantRawEvent(int type) noexcept;

    // Handles whatever is already read from the server; the main loop calls it.
    void DispatchPending() noexcept;

private:
    XConnection(Display* display, int xiOpcode, int xkbEventBase);

    void SelectRawEvents() noexcept;
    void Track(const XEvent& event) noexcept;

    Display* display_;
    ::Window root_;
    int xiOpcode_;
    int xkbEventBase_;
    KeyboardState state_;
    XModifierMasks masks_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextListenerId_ = 0;
    std::vector<int> rawEventUsers_;  // count per XI event type
    struct Source;
    Source* source_ = nullptr;
};

// Catches the X errors of the requests made while it lives, on this
// connection only; errors on other connections go to the previous handler.
class XErrorTrap {
public:
    explicit XErrorTrap(Display* display) noexcept;
    ~XErrorTrap();
    XErrorTrap(const XErrorTrap&) = delete;
    XErrorTrap& operator=(const XErrorTrap&) = delete;

    // Waits until the server has handled every request so far; returns the
    // first error code met since the trap was set, or 0 (Success).
    int Check() noexcept;

private:
    Display* display_;
    XErrorTrap* outer_;
    int (*previous_)(Display*, XErrorEvent*);
    int firstError_ = 0;

    static int OnError(Display* display, XErrorEvent* event);
};
