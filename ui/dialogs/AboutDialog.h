#pragma once

#include "ui/dialogs/MessageDialog.h"

// The about box: the logo beside the product name and version, the notice
// line, the address and, for a translated interface, the translator's credit.
class AboutDialog : public MessageDialog {
public:
    SONARI_ERROR(AboutDialog, ShowError, Core::RuntimeError);

    // Throws ShowError with the failure as its cause.
    AboutDialog(const wxBitmap& logo, const wxString& productName, const wxString& versionText,
                const wxString& noticeLine, const wxString& webAddress);
};

// "1.7" or, when the third number is not 0, "1.7.1".
wxString MakeVersionText(unsigned major, unsigned minor, unsigned patch);

// The credit line of the current catalogue: its translation of "Translation
// provided by", unless it has none or translates it to "none"; "" otherwise.
wxString GetTranslatorLine();
