// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/TextLabel.h"

#include <wx/dcclient.h>
#include <wx/tokenzr.h>

namespace {

const wxColour LabelTextColour(0, 0, 0);

// Empty lines take the height of a letter, as the toolkit's multi-line extent does.
wxCoord LineHeight(wxDC& dc, const wxString& line) {
    wxCoord width = 0, height = 0;
    dc.GetTextExtent(line.empty() ? wxString("W") : line, &width, &height);
    return height;
}

}  // namespace

TextLabel::TextLabel(wxWindow* parent)
    : wxControl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, wxDefaultValidator, "control") {
    Build();
}

TextLabel::TextLabel(const wxString& text, wxWindow* parent)
    : wxControl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE, wxDefaultValidator, "control"),
      text_(text) {
    Build();
}

TextLabel::~TextLabel() = default;

void TextLabel::Build() {
    // The label sits on the dialog's own light painting, so its text takes a
    // colour chosen for that, not the theme's (a dark theme's text is light).
    SetForegroundColour(LabelTextColour);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_PAINT, &TextLabel::OnPaint, this);
}

void TextLabel::SetText(const wxString& text) {
    Core::WrapFailuresOf<SetTextError, std::exception>([&] { text_ = text; });
    InvalidateBestSize();
    Refresh();
}

void TextLabel::SetColor(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha) {
    SetForegroundColour(wxColour(red, green, blue, alpha));
    Refresh();
}

wxSize TextLabel::DoGetBestSize() const {
    wxClientDC dc(const_cast<TextLabel*>(this));
    dc.SetFont(GetFont());
    wxCoord width = 0, height = 0;
    dc.GetMultiLineTextExtent(text_, &width, &height);
    return wxSize(width, height);
}

void TextLabel::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxCoord y = 0;
    for (const wxString& line : wxSplit(text_, '\n', '\0')) {
        dc.DrawText(line, 0, y);
        y += LineHeight(dc, line);
    }
}
