// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/gdicmn.h>

class wxDC;

// The painted look of the small dialogs, given the content area's size and
// the button row's rectangle (both from the dialog's sizers).
void PaintDialogBackground(wxDC& dc, const wxSize& contentSize, const wxRect& buttonRow);
