// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/Dialog.h"

#include "core/ErrorInfo.h"
#include "ui/dialogs/DialogBackground.h"
#include "ui/dialogs/DialogPort.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>

#include <new>

// Sets up a dialog that paints its own background and holds a content sizer above a button row.
// Both constructors go through Build, which creates the sizers that AddButton and PaintBackground
// then use. The paint handler and other callers share PaintBackground, so what they draw lines up.
Dialog::Dialog(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "dialog") {
    Build();
}

Dialog::Dialog(const wxString& title)
    : wxDialog(nullptr, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialog") {
    Build();
}

void Dialog::Build() {
    AllowPaintingUnderChildren(*this);
    // All drawing happens in the paint handler; erasing first would only flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // An empty handler that does not skip the event keeps the default erase from running.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        PaintBackground(dc);
    });

    contentSizer_ = new wxBoxSizer(wxVERTICAL);
    buttonRow_ = new wxBoxSizer(wxHORIZONTAL);
    // The spacer takes all the spare width, so buttons added after it are pushed to the right.
    buttonRow_->AddStretchSpacer(1);
    auto* top = new wxBoxSizer(wxVERTICAL);
    // PaintDialogBackground assumes this border of 16 when it paints a band 32 larger than the
    // content; change both together. The same goes for the 5 around the button row.
    top->Add(contentSizer_, 0, wxALL | wxEXPAND, 16);
    top->Add(buttonRow_, 0, wxALL | wxEXPAND, 5);
    SetSizer(top);
}

wxButton* Dialog::AddButton(wxWindowID id, const wxString& label) {
    return Core::WrapFailuresOf<AddButtonError, std::bad_alloc>(
        [&] {
            // The dialog, as parent, owns and deletes the button; the sizer only places it.
            auto* button =
                new wxButton(this, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
            buttonRow_->Add(button, 0, wxALL, 5);
            return button;
        },
        [&](AddButtonError& error) { error << ButtonNameInfo(Core::ErrorString(label.utf8_string())); });
}

void Dialog::PaintBackground(wxDC& dc, const wxPoint& offset) const {
    // For a label at (40, 30) the origin moves to (-40, -30), so the dialog's point (40, 30) lands
    // on the label's own (0, 0).
    dc.SetDeviceOrigin(-offset.x, -offset.y);
    PaintDialogBackground(dc, contentSizer_->GetSize(),
                          wxRect(buttonRow_->GetPosition(), buttonRow_->GetSize()));
    dc.SetDeviceOrigin(0, 0);
}
