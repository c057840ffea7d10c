// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OnscreenPicture.h"

#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/settings.h>

void ComposeOnscreenPicture(wxBitmap& buffer, const OnscreenPictures& pictures, bool muted, int level) {
    wxMemoryDC dc(buffer);
    // The pictures leave the cut-away corners see-through; start from a known ground there.
    dc.SetBackground(*wxLIGHT_GREY_BRUSH);
    dc.Clear();
    if (muted) {
        dc.DrawBitmap(pictures.muted, 0, 0, false);
        return;
    }
    const int width = pictures.empty.GetWidth();
    const int height = pictures.empty.GetHeight();
    const int x = (width - 20) * level / 100 + 10;
    // Clipping rather than sub-bitmaps keeps any level's column inside the picture.
    dc.SetClippingRegion(0, 0, x, height);
    dc.DrawBitmap(pictures.full, 0, 0, false);
    dc.DestroyClippingRegion();
    if (width > x) {
        dc.SetClippingRegion(x, 0, width - x, height);
        dc.DrawBitmap(pictures.empty, 0, 0, false);
        dc.DestroyClippingRegion();
    }
    wxFont font = dc.GetFont();
    if (!font.IsOk()) font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(16);
    dc.SetFont(font);
    dc.SetTextForeground(wxColour(OnscreenTextRed, OnscreenTextGreen, OnscreenTextBlue));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(wxString::Format("%d%%", level), 10, 10);
}
