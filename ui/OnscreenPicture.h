// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/bitmap.h>

// The pictures the on-screen display is composed from. The empty and the full
// picture differ only in the level columns, 10 ... W - 11. The muted state
// needs only the muted picture, the others only the empty and the full one.
struct OnscreenPictures {
    wxBitmap empty;
    wxBitmap full;
    wxBitmap muted;
};

inline constexpr unsigned char OnscreenTextRed = 0, OnscreenTextGreen = 179, OnscreenTextBlue = 72;

// Draws into `buffer` (the size of the empty picture) the muted picture, or
// the full picture left of the level's column and the empty one right of it
// with the percentage written in the upper left corner.
void ComposeOnscreenPicture(wxBitmap& buffer, const OnscreenPictures& pictures, bool muted, int level);
