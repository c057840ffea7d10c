// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/PictureName.h"

#include <wx/icon.h>

// Loads the named picture into `icon` at the platform's default icon size;
// false when it cannot. Each platform finds icon resources its own way.
bool LoadIconPicture(wxIcon& icon, const PictureName& picture);
