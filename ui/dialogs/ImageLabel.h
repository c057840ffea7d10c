// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

// A light picture control for painted dialogs: it draws its bitmap at the top
// left, blending an alpha channel over the dialog's background.
class ImageLabel : public wxControl {
public:
    explicit ImageLabel(wxWindow* parent);
    ~ImageLabel() override;

    const wxBitmap& GetBitmap() const noexcept { return bitmap_; }
    // The bitmap is shared, not copied; the next layout uses its size.
    void SetBitmap(const wxBitmap& bitmap);

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap bitmap_;
};
