// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialogs/MessageDialog.h"

#include <wx/translation.h>

// The about box: the logo beside the product name and version, the notice
// line, the address and, for a translated interface, the translator's credit.
class AboutDialog : public MessageDialog {
public:
    SONARI_ERROR(AboutDialog, ShowError, Core::RuntimeError);

    // Throws ShowError with the failure as its cause.
    AboutDialog(const wxBitmap& logo, const wxString& productName, const wxString& versionText,
                const wxString& noticeLine, const wxString& webAddress);
};

// What the show-about command passes, translated, as the notice line and the
// address line: the copyright and the licence, and where the documentation is
// (the program has no web site of its own).
inline constexpr const char* AboutNoticeLine = wxTRANSLATE("Copyright 2026 The Sonari developers. Licence: GPL-3.0-or-later.");
inline constexpr const char* AboutAddressLine = wxTRANSLATE("Documentation: README.md and HACKING.md in the sources.");

// "1.7" or, when the third number is not 0, "1.7.1".
wxString MakeVersionText(unsigned major, unsigned minor, unsigned patch);

// The credit line of the current catalogue: its translation of "Translation
// provided by", unless it has none or translates it to "none"; "" otherwise.
wxString GetTranslatorLine();
