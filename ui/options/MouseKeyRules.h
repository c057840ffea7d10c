// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/Modifiers.h"

// The rules between the mouse page's key boxes, kept apart from the controls.
namespace MouseKeyRules {

// The set the four key boxes stand for.
constexpr Modifiers FromKeyBoxes(bool control, bool win, bool alt, bool shift) noexcept {
    return Modifiers(static_cast<std::uint16_t>((control ? Modifiers::Ctrl : 0) | (win ? Modifiers::Win : 0) |
                                                (alt ? Modifiers::Alt : 0) | (shift ? Modifiers::Shift : 0)));
}

// How many of the four keys the set holds; other bits do not count.
constexpr int CountKeys(Modifiers modifiers) noexcept {
    int count = 0;
    for (std::uint16_t bit : {Modifiers::Ctrl, Modifiers::Win, Modifiers::Alt, Modifiers::Shift}) {
        if (modifiers.Has(bit)) ++count;
    }
    return count;
}

// A single key is easy to hold by accident while using the mouse, so the
// page warns about it; there is nothing to warn about while the mouse is unused.
constexpr bool IsWarningShown(bool mouseUnused, Modifiers shown) noexcept {
    return !mouseUnused && CountKeys(shown) < 2;
}

// An empty choice is refused: the boxes go back to the shown set.
constexpr bool IsAcceptable(Modifiers chosen) noexcept { return CountKeys(chosen) > 0; }

}  // namespace MouseKeyRules
