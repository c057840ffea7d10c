// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/windows/RegistrationFlags.h"

#include <windows.h>

// Translated bit by bit because the two numberings differ: Ctrl with Alt becomes 2 | 1, which is
// 3.
unsigned int RegistrationFlagsFromModifiers(Modifiers modifiers) noexcept {
    unsigned int flags = 0;
    if (modifiers.Has(Modifiers::Ctrl)) flags |= MOD_CONTROL;
    if (modifiers.Has(Modifiers::Win)) flags |= MOD_WIN;
    if (modifiers.Has(Modifiers::Alt)) flags |= MOD_ALT;
    if (modifiers.Has(Modifiers::Shift)) flags |= MOD_SHIFT;
    return flags;
}

// The reverse mapping tests only the four known flags, so 0x4003 gives Ctrl with Alt and the high
// bit is lost.
Modifiers ModifiersFromRegistrationFlags(unsigned int flags) noexcept {
    std::uint16_t value = 0;
    if (flags & MOD_CONTROL) value |= Modifiers::Ctrl;
    if (flags & MOD_WIN) value |= Modifiers::Win;
    if (flags & MOD_ALT) value |= Modifiers::Alt;
    if (flags & MOD_SHIFT) value |= Modifiers::Shift;
    return Modifiers(value);
}
