// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/MouseEventSource.h"

#include "core/Log.h"
#include "input/MouseHook.h"
#include "input/linux/XConnection.h"

#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <array>
#include <vector>

// The mouse on X11 comes two ways.
//
// With modifier keys configured, passive button grabs on the root window for
// exactly those modifiers (and with Shift added, except for the middle button),
// in every lock combination, take the press and its release from every window:
// the window under the pointer sees neither.
//
// A held mouse button standing in for the modifier keys, and an empty modifier
// set, cannot be expressed as grabs. Those presses are observed through
// XInput2 raw events on the root window. X11 offers no way to take a raw event
// away from its window, so these clicks and wheel turns reach their window as
// well as changing the volume. Raw events name the physical button, before any
// button mapping the user set.
//
// An event is handled by exactly one of the two ways: by the grab when the
// modifiers held match one of the grabbed sets, otherwise by the raw event.

namespace {

constexpr unsigned int FirstButton = 1;
constexpr unsigned int LastButton = 5;  // 4 and 5 are the wheel's two directions

MouseEventKind KindOf(unsigned int button) noexcept {
    switch (button) {
        case 1: return MouseEventKind::LeftButtonDown;
        case 2: return MouseEventKind::MiddleButtonDown;
        case 3: return MouseEventKind::RightButtonDown;
        case 4:
        case 5: return MouseEventKind::Wheel;
        default: return MouseEventKind::Other;
    }
}

int WheelDeltaOf(unsigned int button) noexcept { return button == 4 ? 120 : button == 5 ? -120 : 0; }

}  // namespace

struct MouseEventSource::Impl {
    Impl(MouseHook& hook, XConnection& connection) : hook(hook), connection(connection) {
        listener = connection.AddListener([this](XEvent& event) { OnEvent(event); });
    }

    ~Impl() {
        Release();
        connection.RemoveListener(listener);
    }

    void Apply(const MouseSettings& settings) noexcept {
        Release();
        if (!settings.isMouseEnabled) return;

        unsigned int mask = 0;
        if (settings.modifiers.Value() != 0 && connection.Masks().ToX(settings.modifiers, mask)) {
            try {
                Grab(mask);
            } catch (...) {
                Core::LogCurrentException("grabbing the mouse buttons failed");
            }
        }
        if (settings.useMouseButtons || settings.modifiers.Value() == 0) {
            connection.WantRawEvent(XI_RawButtonPress);
            rawSelected = true;
        }
    }

    void Grab(unsigned int mask) {
        Display* display = connection.Get();
        const std::vector<unsigned int> locks = connection.Masks().LockCombinations();
        for (unsigned int button = FirstButton; button <= LastButton; ++button) {
            std::vector<unsigned int> sets{mask};
            if (button != 2 && !(mask & ShiftMask)) sets.push_back(mask | ShiftMask);
            for (unsigned int set : sets) {
                XErrorTrap trap(display);
                for (unsigned int lock : locks)
                    XGrabButton(display, button, set | lock, connection.Root(), False,
                                ButtonPressMask | ButtonReleaseMask, GrabModeAsync, GrabModeAsync, None, None);
                if (trap.Check()) {
                    for (unsigned int lock : locks) XUngrabButton(display, button, set | lock, connection.Root());
                    Core::LogWarning("another program holds a mouse button with the modifier keys");
                    continue;
                }
                grabbed[button].push_back(set);
                grabbedLocks = locks;
            }
        }
    }

    void Release() noexcept {
        if (rawSelected) connection.UnwantRawEvent(XI_RawButtonPress);
        rawSelected = false;
        XErrorTrap trap(connection.Get());
        for (unsigned int button = FirstButton; button <= LastButton; ++button) {
            for (unsigned int set : grabbed[button])
                for (unsigned int lock : grabbedLocks) XUngrabButton(connection.Get(), button, set | lock, connection.Root());
            grabbed[button].clear();
        }
    }

    bool IsGrabbed(unsigned int button, unsigned int state) const noexcept {
        if (button < FirstButton || button > LastButton) return false;
        return std::ranges::find(grabbed[button], connection.Masks().Significant(state)) != grabbed[button].end();
    }

    void OnEvent(XEvent& event) noexcept {
        if (event.type == ButtonPress) {
            // Ours through a grab. Presses that arrive only because a grab is
            // active, without the grabbed modifiers, are left to the raw path.
            const XButtonEvent& press = event.xbutton;
            if (IsGrabbed(press.button, press.state)) Report(press.button, press.state, press.state);
        } else if (rawSelected && event.type == GenericEvent &&
                   event.xcookie.extension == connection.XInputOpcode() && event.xcookie.evtype == XI_RawButtonPress &&
                   event.xcookie.data) {
            const auto* raw = static_cast<const XIRawEvent*>(event.xcookie.data);
            const XConnection::KeyboardState& state = connection.State();
            const auto button = static_cast<unsigned int>(raw->detail);
            if (!IsGrabbed(button, state.modifiers)) Report(button, state.modifiers, state.buttons);
        }
    }

    void Report(unsigned int button, unsigned int modifiers, unsigned int buttons) const noexcept {
        const MouseEventKind kind = KindOf(button);
        if (kind == MouseEventKind::Other) return;
        const MouseInputState state{connection.Masks().FromX(modifiers), (buttons & Button1Mask) != 0,
                                    (buttons & Button3Mask) != 0};
        hook.Process(kind, WheelDeltaOf(button), state);
    }

    MouseHook& hook;
    XConnection& connection;
    int listener = -1;
    std::array<std::vector<unsigned int>, LastButton + 1> grabbed;  // modifier sets per button
    std::vector<unsigned int> grabbedLocks;
    bool rawSelected = false;
};

MouseEventSource::MouseEventSource(MouseHook& hook, const MouseSettings& settings)
    : impl_(std::make_unique<Impl>(hook, XConnection::Instance())) {
    impl_->Apply(settings);
}

MouseEventSource::~MouseEventSource() = default;

void MouseEventSource::Apply(const MouseSettings& settings) noexcept { impl_->Apply(settings); }
