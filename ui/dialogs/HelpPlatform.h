// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

// The character set the help pages declare: what the toolkit's strings
// become on this platform.
wxString GetHelpPageCharset();

// A sentence about what the mouse cannot do on this platform, translated;
// "" where it does all the guide says.
wxString GetMouseLimitNote();

// A paragraph about what works in the kind of desktop session running now,
// translated; "" where everything does.
wxString GetSessionNote();

// The same for the mouse gestures alone, for the Mouse page.
wxString GetMouseSessionNote();
