// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModalWindows.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

void CloseModalWindows() noexcept {
    // Only the newest of the toolkit's modal dialogs, the one whose loop runs:
    // ending an outer dialog's loop while an inner one runs is refused (on
    // Windows the toolkit asserts and stops the program). The outer ones
    // close when the caller comes back after the inner loop has returned.
    for (auto node = wxTopLevelWindows.GetLast(); node; node = node->GetPrevious()) {
        auto* dialog = dynamic_cast<wxDialog*>(node->GetData());
        if (dialog && dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
            break;
        }
    }
    CloseNativeModalWindows();
}
