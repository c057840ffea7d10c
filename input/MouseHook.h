// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "input/MouseFilter.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <functional>
#include <memory>

class MouseEventSource;

// The mouse anywhere on the screen: clicks and wheel turns made with the
// configured modifier keys (or another mouse button) held are taken from their
// window and reported as five signals carrying the held modifiers. One per
// process, created on first use from the GUI thread; everything runs there.
class MouseHook {
public:
    SONARI_ERROR(MouseHook, Error, Core::RuntimeError);
    SONARI_ERROR(MouseHook, CreateError, Error);
    SONARI_ERROR(MouseHook, ConnectError, ::ConnectError);

    using ClickHandler = std::function<void(const ::Modifiers&)>;

    // A setting written directly by the application; a new value reaches the
    // platform side at once, so it holds from the next mouse event on.
    template <class T>
    class Setting {
    public:
        Setting(MouseHook& owner, const T& value) : owner_(owner), value_(value) {}
        Setting(const Setting&) = delete;

        Setting& operator=(const T& value) {
            if (!(value_ == value)) {
                value_ = value;
                owner_.OnSettingsChanged();
            }
            return *this;
        }
        operator const T&() const noexcept { return value_; }
        const T& Get() const noexcept { return value_; }

    private:
        MouseHook& owner_;
        T value_;
    };

    // Throws CreateError when the events cannot be had.
    static MouseHook& Instance();

    MouseHook(const MouseHook&) = delete;
    MouseHook& operator=(const MouseHook&) = delete;
    ~MouseHook();

    boost::signals2::connection ConnectLeftButtonClicked(const ClickHandler& handler);
    boost::signals2::connection ConnectMiddleButtonClicked(const ClickHandler& handler);
    boost::signals2::connection ConnectRightButtonClicked(const ClickHandler& handler);
    boost::signals2::connection ConnectWheelScrolledUp(const ClickHandler& handler);
    boost::signals2::connection ConnectWheelScrolledDown(const ClickHandler& handler);

    // The platform side calls this for every press and wheel turn and acts on
    // the decision returned; a recognised click or wheel turn is reported
    // through the signals from the GUI thread's queue, after the platform's
    // event handling has returned.
    MouseDecision Process(MouseEventKind kind, int wheelDelta, const MouseInputState& state) const noexcept;

    MouseSettings GetSettings() const noexcept;

private:
    using Signal = boost::signals2::signal<void(const ::Modifiers&)>;

    MouseHook();
    void OnSettingsChanged() noexcept;
    void Report(int eventCode, const ::Modifiers& held) const;

    Signal leftButtonClicked_;
    Signal middleButtonClicked_;
    Signal rightButtonClicked_;
    Signal wheelScrolledUp_;
    Signal wheelScrolledDown_;

public:
    Setting<bool> IsMouseEnabled{*this, true};
    Setting<bool> UseMouseButtons{*this, true};

private:
    std::unique_ptr<MouseEventSource> source_;

public:
    Setting<::Modifiers> Modifiers{*this, ::Modifiers(::Modifiers::Ctrl | ::Modifiers::Alt)};
};
