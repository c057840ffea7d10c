// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PictureName.h"

// Splits picture names by prefix: ":/Logo" gives {true, "Logo"}, "a.ico" gives {false, "a.ico"}.
PictureName ParsePictureName(const wxString& name) {
    static const wxString prefix = ":/";
    if (name.StartsWith(prefix)) return {true, name.Mid(prefix.length())};
    return {false, name};
}
