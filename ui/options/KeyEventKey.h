// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/VirtualKey.h"

class wxKeyEvent;

// The virtual key of a toolkit key event; code 0 when the key has none.
// Keypad keys give the keypad's codes whatever the Num Lock state.
VirtualKey VirtualKeyOf(const wxKeyEvent& event);
