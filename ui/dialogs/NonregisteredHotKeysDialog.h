// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/dialogs/MessageDialog.h"

#include <vector>

// The start-up warning about hot keys that could not be registered: it names
// the commands concerned and offers "Edit..." (wxID_OK) and "Ignore" (wxID_CANCEL).
class NonregisteredHotKeysDialog : public MessageDialog {
public:
    // `names`: the translated names of the commands whose hot keys failed, in
    // hot-key id order. Errors of the parts propagate.
    explicit NonregisteredHotKeysDialog(const std::vector<wxString>& names);
};

// The warning's text for these names: a general one for none, the quoted name
// for one, indented quoted names on their own lines for more.
wxString MakeNonregisteredHotKeysMessage(const std::vector<wxString>& names);

// Runs the warning modally; true when the user chose "Edit...", and also when
// the warning could not be shown, so the user still gets to the hot keys.
bool ShowNonregisteredHotKeysDialog(const std::vector<wxString>& names);
