// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/app.h>

// The interface language's direction, for the windows made from now on: an
// interface in Hebrew, say, is mirrored, whatever the system's locale is.
void FollowInterfaceDirection(bool rightToLeft);

// The direction a window without a parent is laid out in, for the
// application object to give the toolkit.
wxLayoutDirection DefaultLayoutDirection(const wxApp& app);
