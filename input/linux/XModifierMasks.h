// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/Modifiers.h"

#include <X11/Xlib.h>

#include <vector>

// Where the modifiers sit among X's eight modifier bits. Ctrl, Alt and Shift
// are fixed (Control, Mod1, Shift); Super, Num Lock and Scroll Lock are found
// in the server's modifier map.
struct XModifierMasks {
    unsigned int super = 0;
    unsigned int numLock = 0;
    unsigned int scrollLock = 0;

    static XModifierMasks Read(Display* display) noexcept;

    // Caps Lock, Num Lock and Scroll Lock together.
    unsigned int Locks() const noexcept { return LockMask | numLock | scrollLock; }
    // Every combination of the lock modifiers, the empty one first, so that a
    // grab works whatever lock is on.
    std::vector<unsigned int> LockCombinations() const;

    // The X mask of a modifier set; false when Win has no X modifier here.
    bool ToX(Modifiers modifiers, unsigned int& mask) const noexcept;
    // The modifier keys held in an X state, locks and buttons ignored.
    Modifiers FromX(unsigned int state) const noexcept;
    // An X state without locks and buttons, for comparing with a grab's mask.
    unsigned int Significant(unsigned int state) const noexcept { return state & 0xFF & ~Locks(); }
};
