// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/DialogBackground.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

namespace {

const wxColour OuterTop(224, 234, 255);
const wxColour PaleBottom(242, 246, 255);
const wxColour FrameLine(187, 208, 255);

}  // namespace

void PaintDialogBackground(wxDC& dc, const wxSize& contentSize, const wxRect& buttonRow) {
    const int w = contentSize.x;
    const int h = contentSize.y;
    // The content sizer sits inside a 16-pixel border: the outer band spans it,
    // the frame runs 10 pixels in and the white panel fills the frame.
    dc.GradientFillLinear(wxRect(0, 0, w + 32, h + 32), OuterTop, PaleBottom, wxSOUTH);

    dc.SetPen(wxPen(FrameLine, 1, wxPENSTYLE_SOLID));
    dc.DrawLine(10, 10, w + 21, 10);
    dc.DrawLine(10, 10, 10, h + 21);
    dc.DrawLine(10, h + 21, w + 21, h + 21);
    // One pixel longer, as end points are not drawn: this closes the corner.
    dc.DrawLine(w + 21, 10, w + 21, h + 22);

    dc.GradientFillLinear(wxRect(11, 11, w + 10, h + 10), *wxWHITE, PaleBottom, wxSOUTH);

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(PaleBottom));
    dc.DrawRectangle(buttonRow.x - 5, buttonRow.y - 5, buttonRow.width + 10, buttonRow.height + 10);
}
