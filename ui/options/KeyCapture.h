// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/KeySequence.h"

#include <optional>

// What the capture control makes of key presses and releases, as virtual
// keys: modifier keys only change the held set; any other key completes a
// key sequence with the modifiers held at that moment.
class KeyCapture {
public:
    // The captured sequence, or nothing for a modifier key.
    std::optional<KeySequence> Press(VirtualKey key) noexcept;
    void Release(VirtualKey key) noexcept;

    Modifiers HeldModifiers() const noexcept { return held_; }

private:
    Modifiers held_;
};
