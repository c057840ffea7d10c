// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/taskbar.h>

// The task-bar icon event that asks for the context menu. Toolkit ports
// differ: wxMSW reports the right button's release, wxGTK only its generic
// click (from the status icon's popup-menu signal).
wxEventTypeTag<wxTaskBarIconEvent> TrayMenuRequestEvent();
