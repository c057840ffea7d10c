// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/VirtualKey.h"

#include <X11/X.h>

// The X key symbol of a virtual key, or NoSymbol for a key X does not have.
// Keypad keys stay keypad keys: Numpad 0 is KP_0, Add is KP_Add.
KeySym KeySymbolOf(VirtualKey key) noexcept;
