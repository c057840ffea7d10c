// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ImageHandlers.h"

#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/imagbmp.h>

// Registers wxImage's PNG and ICO decoders, each only when FindHandler finds none, so repeated
// calls add no duplicates.
void EnsureImageHandlers() {
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_ICO)) wxImage::AddHandler(new wxICOHandler);
}
