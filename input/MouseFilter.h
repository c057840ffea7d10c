// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/Modifiers.h"

// Decides whether a mouse event is meant for the program: a click or wheel
// turn with the configured modifier keys held (or, when allowed, with another
// mouse button held). Pure logic, fed by whatever delivers the events.

enum class MouseEventKind { LeftButtonDown, RightButtonDown, MiddleButtonDown, Wheel, Other };

// Codes of the recognised clicks and wheel turns, in the order of the signals.
enum MouseEventCode { MouseLeftButton = 0, MouseMiddleButton, MouseRightButton, MouseWheelUp, MouseWheelDown };

struct MouseSettings {
    bool isMouseEnabled = true;
    bool useMouseButtons = true;
    Modifiers modifiers{Modifiers::Ctrl | Modifiers::Alt};
};

// What was held when the event happened.
struct MouseInputState {
    Modifiers held;
    bool leftButtonHeld = false;
    bool rightButtonHeld = false;
};

struct MouseDecision {
    enum Result { PassOn = 0, Swallow = 1, Deliver = 2 };

    Result result = PassOn;
    // The event's code when it is meant for the program, otherwise -1.
    int eventCode = -1;

    bool IsMeantForProgram() const noexcept { return eventCode >= 0; }
};

// `wheelDelta` counts for wheel turns only: positive is away from the user.
MouseDecision FilterMouseEvent(const MouseSettings& settings, MouseEventKind kind, int wheelDelta,
                               const MouseInputState& state) noexcept;
