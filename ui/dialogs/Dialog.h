// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"

#include <wx/dialog.h>

class wxBoxSizer;
class wxButton;
class wxDC;

// Base of the small modal dialogs: a pale-blue painted background with a
// framed content panel, a content sizer for derived dialogs to fill and a
// button row whose buttons line up on the right.
class Dialog : public wxDialog {
public:
    SONARI_ERROR(Dialog, Error, Core::RuntimeError);
    SONARI_ERROR(Dialog, AddButtonError, Error);

    explicit Dialog(wxWindow* parent);
    explicit Dialog(const wxString& title);

    // A button on the right of the button row; an empty label takes the
    // toolkit's stock label for stock ids. Throws AddButtonError when memory runs out.
    wxButton* AddButton(wxWindowID id, const wxString& label);

    // Paints the dialog's background, shifted by `offset`, on any device
    // context: labels use it to draw what lies under them.
    void PaintBackground(wxDC& dc, const wxPoint& offset = wxPoint()) const;

protected:
    wxBoxSizer* GetContentSizer() const noexcept { return contentSizer_; }
    wxBoxSizer* GetButtonRow() const noexcept { return buttonRow_; }

private:
    void Build();

    wxBoxSizer* contentSizer_ = nullptr;
    wxBoxSizer* buttonRow_ = nullptr;
};
