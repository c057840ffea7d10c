// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/AboutDialog.h"

#include <wx/translation.h>

// Fills the message dialog's picture, header, text and button for the about box, with helpers that
// format the version and look up the translator's credit. The credit is added to the message only
// when the current catalogue supplies one.
wxString MakeVersionText(unsigned major, unsigned minor, unsigned patch) {
    return patch == 0 ? wxString::Format("%u.%u", major, minor) : wxString::Format("%u.%u.%u", major, minor, patch);
}

wxString GetTranslatorLine() {
    // A catalogue credits its translator by translating this one text into the whole line.
    const wxString line = wxGetTranslation("Translation provided by");
    // A lookup without a translation returns the source text itself, so getting it back unchanged
    // means there is no credit to show.
    return line == "Translation provided by" || line == "none" ? wxString() : line;
}

AboutDialog::AboutDialog(const wxBitmap& logo, const wxString& productName, const wxString& versionText,
                         const wxString& noticeLine, const wxString& webAddress)
    : MessageDialog(wxEmptyString) {
    Core::WrapFailures<ShowError>([&] {
        wxString title = wxGetTranslation("About %1%");
        // Replaced after the lookup, so the catalogue key does not depend on the product name and
        // a translation may place the name where it likes.
        title.Replace("%1%", productName);
        SetTitle(title);
        const wxString translator = GetTranslatorLine();
        SetImage(logo);
        SetHeader(productName + " " + versionText);
        wxString message = noticeLine + "\n" + webAddress;
        if (!translator.empty()) message << "\n\n" << translator;
        SetMessage(message);
        AddButton(wxID_OK, wxGetTranslation("OK"));  // the stock label follows the system's language
        Layout();
    });
}
