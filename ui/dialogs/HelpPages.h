// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialogs/HelpRows.h"

#include <wx/string.h>

// Names of the help window's pages, used as the links between them.
inline constexpr const char* HowToUsePageName = "howToUsePage";
inline constexpr const char* HotKeysPageName = "hotKeysPage";

// The HTML of the named page: the fixed guide, or the hot-key table built
// from `rows`; "" for any other name.
wxString MakeHelpPage(const wxString& name, const HelpRows& rows);

// The HTML view breaks lines only at spaces, and Japanese and Chinese put
// none between words: a space after each of their full-width stops and
// closing brackets lets a line break there instead of running off the page.
wxString WithBreaksAfterWideStops(const wxString& html);
