// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/HelpPlatform.h"

#include <wx/translation.h>

wxString GetHelpPageCharset() { return "UTF-8"; }

// X11 lets another client watch the mouse but not take an event away from the
// window under the pointer while that window holds the pointer because one of
// its buttons is down.
wxString GetMouseLimitNote() {
    return wxGetTranslation(
        "With X11, a wheel turn or click made while a mouse button is held also reaches the window under the "
        "pointer; use the modifier keys when that window must not see it.");
}
