// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/QuitQuestion.h"

#include <wx/msgdlg.h>
#include <wx/translation.h>

bool AskToQuit() {
    wxMessageDialog question(nullptr, wxGetTranslation("Are you sure you want to quit Sonari?"), "Sonari",
                             wxYES_NO | wxICON_QUESTION);
    // The buttons in the interface language: the stock ones follow the system's.
    question.SetYesNoLabels(wxGetTranslation("Yes"), wxGetTranslation("No"));
    return question.ShowModal() == wxID_YES;
}
