// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/WarningBeep.h"

#include <windows.h>

// Plays the system's warning sound; MessageBeep queues it and returns without waiting for it to
// end.
void PlayWarningBeep() noexcept { ::MessageBeep(MB_ICONWARNING); }
