// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/ImageLabel.h"

#include <wx/dcclient.h>

// Shows one bitmap at its natural size, painting in OnPaint with background erasing switched off,
// and reports that size to the sizers.
ImageLabel::ImageLabel(wxWindow* parent)
    : wxControl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, wxDefaultValidator, "control") {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_PAINT, &ImageLabel::OnPaint, this);
}

ImageLabel::~ImageLabel() = default;

void ImageLabel::SetBitmap(const wxBitmap& bitmap) {
    bitmap_ = bitmap;
    // Drops the cached best size, so the next layout asks DoGetBestSize again.
    InvalidateBestSize();
    Refresh();
}

// Without a valid bitmap the label asks for no room.
wxSize ImageLabel::DoGetBestSize() const { return bitmap_.IsOk() ? bitmap_.GetSize() : wxSize(0, 0); }

void ImageLabel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    if (bitmap_.IsOk()) dc.DrawBitmap(bitmap_, 0, 0, false);
}
