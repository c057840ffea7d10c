// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StartingConsole.h"

// A program started from a terminal writes to it already.
void UseStartingConsole() noexcept {}
