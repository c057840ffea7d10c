// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/image.h>
#include <wx/string.h>

#include <vector>

// One picture of the tray icon, drawn at several sizes. Only its name is
// kept: a picture is decoded at the size a tray asks for when it is shown,
// and nothing decoded is kept, so the many pictures cost no memory.
class TrayPicture {
public:
    // Icon::CreateError, with the name, when the named icon holds no picture.
    explicit TrayPicture(const wxString& name);

    const wxString& GetName() const { return name_; }
    // The square sizes drawn, smallest first.
    const std::vector<int>& GetSizes() const { return sizes_; }

    // The picture at `size` pixels square: the size drawn for it, else the
    // next larger one scaled down (the largest scaled when none is larger).
    // An invalid image if the picture cannot be decoded.
    wxImage At(int size) const;
    // The size drawn that At(size) starts from.
    int SourceSizeFor(int size) const;

private:
    wxString name_;
    std::vector<int> sizes_;
};
