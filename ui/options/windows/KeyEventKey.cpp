// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/KeyEventKey.h"

#include "input/NativeKeys.h"

#include <wx/event.h>

// The native key code of a Windows key message is the virtual key itself.
VirtualKey VirtualKeyOf(const wxKeyEvent& event) { return VirtualKeyOfSymbol(event.GetRawKeyCode()); }
