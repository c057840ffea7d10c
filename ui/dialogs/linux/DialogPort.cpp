// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/DialogPort.h"

// GTK draws a child that paints no background of its own over whatever the
// dialog painted there, so there is nothing to switch off.
void AllowPaintingUnderChildren(wxWindow&) {}
