// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/HelpPlatform.h"

#include <windows.h>

// The pages are narrow text in the active ANSI code page.
wxString GetHelpPageCharset() { return wxString::Format("windows-%u", ::GetACP()); }

wxString GetMouseLimitNote() { return wxString(); }

wxString GetSessionNote() { return ""; }

wxString GetMouseSessionNote() { return ""; }
