// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/MouseFilter.h"

#include <gtest/gtest.h>

namespace {

// Feeds FilterMouseEvent one row at a time with settings, an event and the keys and buttons held,
// and compares its decision with the row. No hook or X server takes part, because the function
// gets everything it needs as arguments. An event counts when the held modifiers fit the
// configured ones or, if buttons may be used, when another mouse button is held. Counting events
// are swallowed if modifiers are configured and delivered if none are.
constexpr std::uint16_t C = Modifiers::Ctrl, A = Modifiers::Alt, S = Modifiers::Shift, W = Modifiers::Win;

using Kind = MouseEventKind;
constexpr auto Pass = MouseDecision::PassOn;
constexpr auto Swallow = MouseDecision::Swallow;
constexpr auto Deliver = MouseDecision::Deliver;

// The rows fill this struct by position, so a change in the order of the fields has to be made in
// every row too.
struct FilterCase {
    const char* name;
    bool enabled;
    // Lets a held mouse button stand in for the modifier keys. When it is off, the same wheel turn
    // or click with a button held is passed on.
    bool useButtons;
    // The held keys must equal this set, though Shift may be added for the wheel and the left and
    // right buttons. With C | A configured, C | A | S still counts for them, while C alone has too
    // few keys and C | A | W one too many. The middle button takes no extra Shift.
    std::uint16_t configured;
    Kind kind;
    // Only the sign matters for the wheel: above 0 is up, and 0 or less is down. Rows for buttons
    // leave it at 0.
    int delta;
    std::uint16_t held;
    // A button does not stand in for itself: a left press needs the right one held, and a right
    // press the left one. Either will do for the wheel and the middle button, whatever modifier
    // keys are held.
    bool left;
    bool right;
    MouseDecision::Result result;
    // The event code expected, or -1 for an event that is passed on.
    int code;
};

// Every row of the filter's rules, and the edges between them.
const FilterCase Cases[] = {
    // name                                 enabled buttons conf    kind                   delta held     L      R      result   code
    {"wheel up with Ctrl+Alt",              true,  true,  C | A, Kind::Wheel,            120, C | A,     false, false, Swallow, MouseWheelUp},
    {"wheel down with Ctrl+Alt+Shift",      true,  true,  C | A, Kind::Wheel,           -120, C | A | S, false, false, Swallow, MouseWheelDown},
    {"wheel delta 0 counts as down",        true,  true,  C | A, Kind::Wheel,              0, C | A,     false, false, Swallow, MouseWheelDown},
    {"wheel with only Ctrl",                true,  true,  C | A, Kind::Wheel,            120, C,         false, false, Pass,    -1},
    {"wheel with Ctrl+Alt+Win",             true,  true,  C | A, Kind::Wheel,            120, C | A | W, false, false, Pass,    -1},
    {"wheel with left button held",         true,  true,  C | A, Kind::Wheel,            120, 0,         true,  false, Swallow, MouseWheelUp},
    {"wheel with right button held",        true,  true,  C | A, Kind::Wheel,           -120, 0,         false, true,  Swallow, MouseWheelDown},
    {"wheel, button held, buttons off",     true,  false, C | A, Kind::Wheel,            120, 0,         true,  false, Pass,    -1},
    {"left with Ctrl+Alt",                  true,  true,  C | A, Kind::LeftButtonDown,     0, C | A,     false, false, Swallow, MouseLeftButton},
    {"left with Ctrl+Alt+Shift",            true,  true,  C | A, Kind::LeftButtonDown,     0, C | A | S, false, false, Swallow, MouseLeftButton},
    {"left while right held, no keys",      true,  true,  C | A, Kind::LeftButtonDown,     0, 0,         false, true,  Swallow, MouseLeftButton},
    {"left while left held only",           true,  true,  C | A, Kind::LeftButtonDown,     0, 0,         true,  false, Pass,    -1},
    {"left alone",                          true,  true,  C | A, Kind::LeftButtonDown,     0, 0,         false, false, Pass,    -1},
    {"right with Ctrl+Alt",                 true,  true,  C | A, Kind::RightButtonDown,    0, C | A,     false, false, Swallow, MouseRightButton},
    {"right with Ctrl+Alt+Shift",           true,  true,  C | A, Kind::RightButtonDown,    0, C | A | S, false, false, Swallow, MouseRightButton},
    {"right while left held",               true,  true,  C | A, Kind::RightButtonDown,    0, 0,         true,  false, Swallow, MouseRightButton},
    {"right while right held only",         true,  true,  C | A, Kind::RightButtonDown,    0, 0,         false, true,  Pass,    -1},
    {"right while left held, buttons off",  true,  false, C | A, Kind::RightButtonDown,    0, 0,         true,  false, Pass,    -1},
    {"middle with Ctrl+Alt",                true,  true,  C | A, Kind::MiddleButtonDown,   0, C | A,     false, false, Swallow, MouseMiddleButton},
    {"middle with Ctrl+Alt+Shift",          true,  true,  C | A, Kind::MiddleButtonDown,   0, C | A | S, false, false, Pass,    -1},
    {"middle while left held",              true,  true,  C | A, Kind::MiddleButtonDown,   0, 0,         true,  false, Swallow, MouseMiddleButton},
    {"middle while right held",             true,  true,  C | A, Kind::MiddleButtonDown,   0, 0,         false, true,  Swallow, MouseMiddleButton},
    {"other events never count",            true,  true,  C | A, Kind::Other,              0, C | A,     true,  true,  Pass,    -1},
    {"disabled: nothing counts",            false, true,  C | A, Kind::Wheel,            120, C | A,     false, false, Pass,    -1},
    {"disabled: not even a held button",    false, true,  C | A, Kind::LeftButtonDown,     0, 0,         false, true,  Pass,    -1},
    {"no modifiers: bare wheel delivered",  true,  false, 0,     Kind::Wheel,            120, 0,         false, false, Deliver, MouseWheelUp},
    {"no modifiers: Shift wheel delivered", true,  false, 0,     Kind::Wheel,           -120, S,         false, false, Deliver, MouseWheelDown},
    {"no modifiers: bare left delivered",   true,  false, 0,     Kind::LeftButtonDown,     0, 0,         false, false, Deliver, MouseLeftButton},
    {"no modifiers: Ctrl wheel passes",     true,  false, 0,     Kind::Wheel,            120, C,         false, false, Pass,    -1},
    {"no modifiers, held button delivered", true,  true,  0,     Kind::MiddleButtonDown,   0, C,         false, true,  Deliver, MouseMiddleButton},
    {"Shift configured: Shift is exact",    true,  false, S,     Kind::Wheel,            120, S,         false, false, Swallow, MouseWheelUp},
    {"Win configured",                      true,  false, W,     Kind::RightButtonDown,    0, W,         false, false, Swallow, MouseRightButton},
};

TEST(MouseFilterTest, DecidesEveryRowOfTheRules) {
    // The checks in the loop do not end the test, so one run reports every row that fails, each by
    // its name.
    for (const FilterCase& c : Cases) {
        const MouseSettings settings{c.enabled, c.useButtons, Modifiers(c.configured)};
        const MouseInputState state{Modifiers(c.held), c.left, c.right};
        const MouseDecision decision = FilterMouseEvent(settings, c.kind, c.delta, state);
        EXPECT_EQ(c.result, decision.result) << c.name;
        EXPECT_EQ(c.code, decision.eventCode) << c.name;
        // Swallow and Deliver both carry a code and both mean the program acts on the event; they
        // differ only in what becomes of the event afterwards.
        EXPECT_EQ(c.code >= 0, decision.IsMeantForProgram()) << c.name;
    }
}

}  // namespace
