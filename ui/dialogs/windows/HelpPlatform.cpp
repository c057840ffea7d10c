// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/HelpPlatform.h"

#include <wx/translation.h>

#include <windows.h>

// The pages are narrow text in the active ANSI code page.
wxString GetHelpPageCharset() { return wxString::Format("windows-%u", ::GetACP()); }

wxString GetMouseLimitNote() { return wxString(); }

// Windows may put a new notification-area icon among the hidden ones, where a
// first-time user does not see it.
wxString GetSessionNote() {
    return wxGetTranslation(
        "Windows may keep the Sonari icon among the hidden icons of the taskbar: click the arrow beside the "
        "clock to see it. To keep it in view, drag it from there onto the taskbar, or switch it on in the "
        "taskbar's settings, where Windows lists the icons it may hide.");
}

wxString GetMouseSessionNote() { return ""; }
