// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/Modifiers.h"

// Hot-key registration flags (MOD_CONTROL, MOD_WIN, MOD_ALT, MOD_SHIFT) for a
// modifier set and back. Bits without a meaning are dropped both ways.
unsigned int RegistrationFlagsFromModifiers(Modifiers modifiers) noexcept;
Modifiers ModifiersFromRegistrationFlags(unsigned int flags) noexcept;
