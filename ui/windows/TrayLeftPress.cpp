// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayLeftPress.h"

// Takes every left press as new, comparing it with nothing earlier.
bool TrayLeftPress::IsNewPress() { return true; }
