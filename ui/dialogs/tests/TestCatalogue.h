// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

// Loads the compiled test catalogue `name` as the only one in use; an empty
// name removes every catalogue.
void UseTestCatalogue(const wxString& name);
