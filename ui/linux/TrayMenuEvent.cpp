// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayMenuEvent.h"

#include <wx/taskbar.h>

// Names wxEVT_TASKBAR_CLICK as the event that asks for the tray menu.
wxEventTypeTag<wxTaskBarIconEvent> TrayMenuRequestEvent() { return wxEVT_TASKBAR_CLICK; }
