// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/app.h>

// The direction a window without a parent is laid out in, for the
// application object to give the toolkit.
wxLayoutDirection DefaultLayoutDirection(const wxApp& app);
