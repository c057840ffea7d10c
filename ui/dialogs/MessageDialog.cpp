// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/MessageDialog.h"

#include "ui/dialogs/ImageLabel.h"
#include "ui/dialogs/TextLabel.h"

#include <wx/sizer.h>

namespace {

// The header's dark blue.
constexpr unsigned char HeaderRed = 0, HeaderGreen = 28, HeaderBlue = 90;

// Each setter turns a standard exception into its own error, with the exception as the cause.
template <class SetterError, class Work>
void Guard(Work&& work) {
    Core::WrapFailuresOf<SetterError, std::exception>(std::forward<Work>(work));
}

}  // namespace

MessageDialog::MessageDialog(const wxString& title) : Dialog(title) {}

void MessageDialog::SetImage(const wxIcon& icon) {
    Guard<SetImageError>([&] {
        wxBitmap bitmap;
        bitmap.CopyFromIcon(icon);
        SetImage(bitmap);
    });
}

void MessageDialog::SetImage(const wxBitmap& bitmap) {
    Guard<SetImageError>([&] {
        // The dialog, as parent window, owns the label and destroys it, so the raw pointer is not
        // deleted here. A second call reuses the label and swaps its picture.
        if (!image_) image_ = new ImageLabel(this);
        image_->SetBitmap(bitmap);
    });
}

void MessageDialog::SetHeader(const wxString& text) {
    Guard<SetHeaderError>([&] { Header().SetText(text); });
}

void MessageDialog::SetMessage(const wxString& text) {
    Guard<SetMessageError>([&] {
        if (!message_) message_ = new TextLabel(this);
        message_->SetText(text);
    });
}

void MessageDialog::SetHeaderColor(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha) {
    // Called before SetHeader, this creates a header with empty text, which Layout then arranges
    // like any other.
    Guard<SetHeaderColorError>([&] { Header().SetColor(red, green, blue, alpha); });
}

TextLabel& MessageDialog::Header() {
    if (!header_) {
        header_ = new TextLabel(this);
        // A copy, so making it bold leaves the dialog's own font alone.
        wxFont font = GetFont();
        font.SetWeight(wxFONTWEIGHT_BOLD);
        header_->SetFont(font);
        // Set only on creation, so a colour given through SetHeaderColor survives later SetHeader
        // calls.
        header_->SetColor(HeaderRed, HeaderGreen, HeaderBlue);
    }
    return *header_;
}

bool MessageDialog::Layout() {
    // The toolkit calls Layout on every resize too; the parts are arranged once.
    if (arranged_) return Dialog::Layout();
    // Set before the work starts: if fitting the dialog below resizes it and Layout is called
    // again, that call must not add the parts a second time.
    arranged_ = true;

    wxBoxSizer* content = GetContentSizer();
    // Both columns start as the content sizer itself, so a picture alone, or text alone, goes
    // straight into it. Separate columns are made only when there is something to put side by
    // side.
    wxBoxSizer* imageColumn = content;
    wxBoxSizer* textColumn = content;
    if (image_ && (header_ || message_)) {
        auto* columns = new wxBoxSizer(wxHORIZONTAL);
        content->Add(columns, 0, 0, 0);
        imageColumn = new wxBoxSizer(wxVERTICAL);
        textColumn = new wxBoxSizer(wxVERTICAL);
        columns->Add(imageColumn, 0, 0, 0);
        columns->Add(textColumn, 0, 0, 0);
    }
    if (image_) {
        imageColumn->Add(image_, 0, wxALL, 5);
        // Takes up spare height below the picture, which stays at the top.
        imageColumn->AddStretchSpacer();
    }
    if (header_) {
        textColumn->AddSpacer(5);
        textColumn->Add(header_, 0, wxALL, 5);
        textColumn->AddSpacer(5);
        // With a message present, the spacer after the message does this job; one here too would
        // push the two texts apart.
        if (!message_) textColumn->AddStretchSpacer();
    }
    if (message_) {
        textColumn->Add(message_, 0, wxALL, 5);
        textColumn->AddStretchSpacer();
    }
    GetSizer()->Fit(this);
    // Makes the fitted size the smallest the dialog can be resized to.
    GetSizer()->SetSizeHints(this);
    return Dialog::Layout();
}
