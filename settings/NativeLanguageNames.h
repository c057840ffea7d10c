// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

// A language's name as its speakers write it ("Deutsch", "日本語", "עברית"),
// for the list a user picks the interface language from; the English name
// for a language it does not know.
wxString GetNativeLanguageName(int languageId, const wxString& englishName);
