// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ErrorDialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/translation.h>

#include <algorithm>

namespace {

// Expects UTF-8; wxString::FromUTF8 gives an empty string for bytes that are not valid UTF-8, so
// such text would show as blank.
wxString FromUtf8(const Core::ErrorString& text) { return wxString::FromUTF8(text.c_str()); }

// The toggle's two labels are translated once, the first time they are needed,
// and keep that language for the rest of the run.
const wxString& ToggleLabel(bool detailsShown) {
    static const wxString show = wxGetTranslation("Show details");
    static const wxString hide = wxGetTranslation("Hide details");
    return detailsShown ? hide : show;
}

// 300..500 wide; at least 100 high but no more than half the width.
wxSize DetailsBoxSize(wxWindow& window, const wxString& details) {
    // The starting size doubles as the fallback: if measuring throws, the box is still a usable
    // 300 by 100.
    wxSize size(300, 100);
    try {
        wxClientDC dc(&window);
        dc.SetFont(window.GetFont());
        wxCoord width = 0, height = 0;
        dc.GetMultiLineTextExtent(details, &width, &height);
        size.x = std::clamp(width, 300, 500);
        // The width is clamped first because the height limit derives from it. Text measuring 420
        // by 380 gives 420 by 210; text of 200 by 40 gives 300 by 100. Half the width is at least
        // 150, so the minimum of 100 always survives.
        size.y = std::min(std::max(height, 100), size.x / 2);
    } catch (...) {
    }
    return size;
}

}  // namespace

// Creates the controls first and arranges them in sizers afterwards. The controls are children of
// the dialog, which destroys them, so the member pointers are never deleted here.
ErrorDialog::ErrorDialog(const Core::ErrorString& message, const Core::ErrorString& details)
    : wxDialog(nullptr, wxID_ANY, wxGetTranslation("Sonari - ERROR!"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "dialog") {
    // Without details, the caption, box and toggle pointers stay null, and ToggleDetails relies on
    // that.
    const bool hasDetails = !details.IsNull();
    if (hasDetails) {
        detailsCaption_ = new wxStaticText(this, wxID_ANY, wxGetTranslation("Error details:"), wxDefaultPosition,
                                           wxDefaultSize, 0, "staticText");
        detailsCaption_->Hide();
        const wxString text = FromUtf8(details);
        detailsBox_ = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                                     wxTE_READONLY | wxTE_MULTILINE | wxHSCROLL, wxDefaultValidator, "text");
        detailsBox_->SetMinSize(DetailsBoxSize(*this, text));
        detailsBox_->Hide();
        toggleButton_ = new wxButton(this, wxID_ANY, ToggleLabel(false), wxDefaultPosition, wxDefaultSize, 0,
                                     wxDefaultValidator, "button");
        // Exceptions stop here so that a failed toggle does not escape from the event handler into
        // the toolkit's event loop.
        toggleButton_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
            try {
                ToggleDetails();
            } catch (...) {
            }
        });
    }
    messageText_ = new wxStaticText(this, wxID_ANY, FromUtf8(message), wxDefaultPosition, wxDefaultSize, 0,
                                         "staticText");
    auto* icon = new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_ERROR, wxART_MESSAGE_BOX),
                                    wxDefaultPosition, wxDefaultSize, 0, "staticBitmap");
    auto* okButton = new wxButton(this, wxID_OK, wxGetTranslation("OK"), wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, "button");
    // With the focus on OK, the keyboard can dismiss the dialog at once, although the toggle
    // button was created earlier.
    okButton->SetFocus();

    auto* content = new wxBoxSizer(wxVERTICAL);
    auto* messageRow = new wxBoxSizer(wxHORIZONTAL);
    messageRow->Add(icon, 0, wxALL, 5);
    messageRow->Add(messageText_, 0, wxALL | wxEXPAND, 5);
    content->Add(messageRow, 0, wxEXPAND);
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    // This spacer pushes the buttons to the right edge. Without details, a second spacer after OK
    // balances it and centres the button.
    buttonRow->AddStretchSpacer();
    if (hasDetails) {
        content->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                                      "staticLine"),
                     0, wxALL | wxEXPAND, 5);
        // Sizers skip hidden windows, so the caption and box take no room until ToggleDetails
        // shows them.
        content->Add(detailsCaption_, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 5);
        content->Add(detailsBox_, 1, wxALL | wxEXPAND, 5);
        buttonRow->Add(toggleButton_, 0, wxALL, 5);
        buttonRow->Add(okButton, 0, wxALL, 5);
    } else {
        buttonRow->Add(okButton, 0, wxALL, 5);
        buttonRow->AddStretchSpacer();
    }
    content->Add(buttonRow, 0, wxEXPAND);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(content, 1, wxALL | wxEXPAND, 5);
    SetSizer(top);
    // Calls the class's own Fit, which needs the sizer already set.
    Fit();
}

wxString ErrorDialog::GetMessage() const { return messageText_->GetLabel(); }

// Flips the flag, then brings the label and both details controls in line with it. Fit comes last
// because it measures what is visible by then. Does nothing in a dialog built without details.
void ErrorDialog::ToggleDetails() {
    if (!toggleButton_) return;
    detailsShown_ = !detailsShown_;
    toggleButton_->SetLabel(ToggleLabel(detailsShown_));
    detailsCaption_->Show(detailsShown_);
    detailsBox_->Show(detailsShown_);
    Fit();
}

void ErrorDialog::Fit() {
    // Shrinking back needs the old minimum forgotten before fitting again.
    SetMinSize(wxDefaultSize);
    GetSizer()->Fit(this);
    // Makes the fitted size the new minimum, which is why the next call has to clear it first.
    GetSizer()->SetSizeHints(this);
}

void ShowErrorDialog(const Core::ErrorString& message, const Core::ErrorString& details) noexcept {
    // The try covers construction as well as the modal run, since an exception leaving a noexcept
    // function would end the program.
    try {
        ErrorDialog dialog(message, details);
        dialog.ShowModal();
    } catch (...) {
        // A failure to show an error must never become a second error.
    }
}
