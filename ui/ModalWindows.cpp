// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModalWindows.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

void CloseModalWindows() noexcept {
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
    }
    CloseNativeModalWindows();
}
