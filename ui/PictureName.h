// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

// A picture is named either by a resource of the executable (":/" followed by
// the resource name) or by the path of a file.
struct PictureName {
    bool isResource;
    wxString name;  // the resource name without the prefix, or the path
};

// The prefix is compared exactly; anything else, also ":" alone or a name
// shorter than the prefix, is a path.
PictureName ParsePictureName(const wxString& name);
