// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

// The General page's autorun check box, in the words of the platform's own
// settings (translated).
wxString GetAutorunLabel();
