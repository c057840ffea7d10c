// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/MouseFilter.h"

// Matches an event against the held modifiers and buttons, with a separate condition for each
// kind, and turns a match into an event code. It keeps no state, so the caller must supply what
// was held at the time of the event.
MouseDecision FilterMouseEvent(const MouseSettings& settings, MouseEventKind kind, int wheelDelta,
                               const MouseInputState& state) noexcept {
    if (!settings.isMouseEnabled) return {};

    const bool exact = state.held == settings.modifiers;
    // With Ctrl + Alt configured (5), held values 5 and 13 match, but 7, with Win added, does not.
    const bool withShift = state.held == Modifiers(settings.modifiers.Value() | Modifiers::Shift);
    const bool buttons = settings.useMouseButtons;

    int code = -1;
    switch (kind) {
        case MouseEventKind::LeftButtonDown:
            // Only the opposite button counts as held here.
            if (exact || withShift || (buttons && state.rightButtonHeld)) code = MouseLeftButton;
            break;
        case MouseEventKind::RightButtonDown:
            if (exact || withShift || (buttons && state.leftButtonHeld)) code = MouseRightButton;
            break;
        case MouseEventKind::MiddleButtonDown:
            // No Shift variant: Shift with the middle button is left to the window.
            if (exact || (buttons && (state.leftButtonHeld || state.rightButtonHeld))) code = MouseMiddleButton;
            break;
        case MouseEventKind::Wheel:
            if (exact || withShift || (buttons && (state.leftButtonHeld || state.rightButtonHeld)))
                code = wheelDelta > 0 ? MouseWheelUp : MouseWheelDown;
            break;
        case MouseEventKind::Other:
            break;
    }
    if (code < 0) return {};
    // Without configured modifiers a plain click already matches, and swallowing it would take
    // ordinary clicks from the windows.
    return {settings.modifiers.Value() != 0 ? MouseDecision::Swallow : MouseDecision::Deliver, code};
}
