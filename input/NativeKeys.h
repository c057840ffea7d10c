// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/VirtualKey.h"

// The virtual key of a key symbol as the platform's keyboard layer names it
// (an X key symbol on X11, the virtual-key code itself on Windows), in either
// case; code 0 for a symbol that no virtual key has. Where several virtual
// keys share a symbol, the first, generic one wins.
VirtualKey VirtualKeyOfSymbol(unsigned long symbol) noexcept;
