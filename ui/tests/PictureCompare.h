// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>

#include <cstring>

// Turns icons into images and compares images pixel by pixel, so that tests can check an icon
// against the picture it should show.
inline wxImage ImageOf(const wxIcon& icon) {
    wxBitmap bitmap;
    bitmap.CopyFromIcon(icon);
    return bitmap.ConvertToImage();
}

// Same size, same colours and the same see-through pixels.
inline bool SamePicture(const wxImage& a, const wxImage& b) {
    // Checked first, since the loops run over the size of a and read b at the same places.
    if (a.GetSize() != b.GetSize()) return false;
    for (int y = 0; y < a.GetHeight(); ++y)
        for (int x = 0; x < a.GetWidth(); ++x) {
            const bool clearA = a.IsTransparent(x, y), clearB = b.IsTransparent(x, y);
            if (clearA != clearB) return false;
            // The colour stored beneath a see-through pixel is never seen, so it may differ.
            if (clearA) continue;
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                a.GetBlue(x, y) != b.GetBlue(x, y))
                return false;
        }
    return true;
}
