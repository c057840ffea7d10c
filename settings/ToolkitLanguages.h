// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/language.h>

// The toolkit's language for a stored wxWidgets 2.8 code, found through the
// language's identifier (the numbers of the two versions differ).
// wxLANGUAGE_DEFAULT for 0; wxLANGUAGE_UNKNOWN for a code the 2.8 table lacks.
wxLanguage ToToolkitLanguage(int wx28Code) noexcept;
