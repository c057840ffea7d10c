// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/MouseFilter.h"

#include <memory>

class MouseHook;

// Platform seam of MouseHook: delivers every button press and wheel turn, with
// the modifier keys and mouse buttons held at the time, to MouseHook::Process
// on the GUI thread, and swallows what the program takes where it can.
class MouseEventSource {
public:
    // Throws a Core::Error when the events cannot be had.
    MouseEventSource(MouseHook& hook, const MouseSettings& settings);
    ~MouseEventSource();

    MouseEventSource(const MouseEventSource&) = delete;
    MouseEventSource& operator=(const MouseEventSource&) = delete;

    // The settings changed; they take effect with the next event.
    void Apply(const MouseSettings& settings) noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
