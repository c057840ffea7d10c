// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/NativeKeys.h"

// Symbols up to 0xFE become the key code unchanged; larger ones give 0.
VirtualKey VirtualKeyOfSymbol(unsigned long symbol) noexcept {
    return VirtualKey(static_cast<std::uint16_t>(symbol <= 0xFE ? symbol : 0));
}
