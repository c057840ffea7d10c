// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/AutorunLabel.h"

#include <wx/intl.h>

// Desktops start the programs in the user's autostart folder at log-in.
wxString GetAutorunLabel() { return _("Start Sonari when I log in"); }
