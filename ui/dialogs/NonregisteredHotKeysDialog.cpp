// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/NonregisteredHotKeysDialog.h"

#include "ui/Icon.h"

#include <wx/artprov.h>
#include <wx/translation.h>

namespace {

// Builds the text of the hot-key warning and shows it as a modal dialog.
// ShowNonregisteredHotKeysDialog constructs the dialog, whose constructor gets its text from
// MakeNonregisteredHotKeysMessage, fills in the parts and buttons and lays them out. The user's
// choice comes back as a bool.
wxString Quoted(const wxString& name) { return "\"" + name + "\""; }

wxString ListText(const std::vector<wxString>& names) {
    // A single name stands inside the sentence, so it gets no indent or line of its own.
    if (names.size() == 1) return Quoted(names.front());
    wxString list;
    for (const wxString& name : names) {
        // The newline goes between names, not after the last, because the message text supplies
        // its own blank line after the list.
        if (!list.empty()) list << "\n";
        list << "    " << Quoted(name);
    }
    return list;
}

}  // namespace

wxString MakeNonregisteredHotKeysMessage(const std::vector<wxString>& names) {
    if (names.empty())
        return wxGetTranslation("Not all hot keys were registered.\nClick \"Edit\" button to set new hot keys now.");
    wxString message =
        names.size() == 1
            ? wxGetTranslation(
                  "Hot key for command %1%\nwas not registered.\n\nClick \"Edit\" button to set new hot key now.")
            : wxGetTranslation(
                  "Hot keys for the following commands were not registered:\n\n%1%\n\nClick \"Edit\" button to set "
                  "new hot keys now.");
    // Only the first placeholder is replaced: a "%1%" inside a name stays as it is.
    message.Replace("%1%", ListText(names), false);
    return message;
}

NonregisteredHotKeysDialog::NonregisteredHotKeysDialog(const std::vector<wxString>& names)
    : MessageDialog(wxEmptyString) {
    const wxString message = MakeNonregisteredHotKeysMessage(names);
    SetIcon(*Icon::Create(":/MainIcon"));
    SetTitle(wxGetTranslation("Sonari - WARNING!"));
    SetImage(wxArtProvider::GetIcon(wxART_WARNING, wxART_MESSAGE_BOX));
    SetHeader(wxGetTranslation("Warning!"));
    SetMessage(message);
    AddButton(wxID_OK, wxGetTranslation("Edit..."));
    AddButton(wxID_CANCEL, wxGetTranslation("Ignore"));
    // Comes last, because Layout arranges the parts only once and fits the dialog to what exists
    // by then.
    Layout();
}

bool ShowNonregisteredHotKeysDialog(const std::vector<wxString>& names) {
    try {
        NonregisteredHotKeysDialog dialog(names);
        return dialog.ShowModal() == wxID_OK;
    } catch (...) {
        // Also reached when the constructor throws, for example when a label cannot be made.
        return true;
    }
}
