// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/AutorunLabel.h"

#include <wx/intl.h>

// Gives the label in the wording of Windows, translated on each call so that it follows the
// current language.
wxString GetAutorunLabel() { return _("Autorun when Windows starts"); }
