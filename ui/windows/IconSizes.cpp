// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/IconSizes.h"

#include <wx/bitmap.h>
#include <wx/icon.h>

// The notification area shows small icons; an icon group holds them at the
// sizes the system asks for, and the system picks among them by size.
namespace {
constexpr int SizesAsked[] = {16, 32};
}

std::vector<int> IconPictureSizes(const PictureName& picture) {
    std::vector<int> sizes;
    for (const int size : SizesAsked)
        if (LoadIconPictureOfSize(picture, size).IsOk()) sizes.push_back(size);
    return sizes;
}

wxImage LoadIconPictureOfSize(const PictureName& picture, int size) {
    wxIcon icon;
    const auto type = picture.isResource ? wxBITMAP_TYPE_ICO_RESOURCE : wxBITMAP_TYPE_ICO;
    if (!icon.LoadFile(picture.name, type, size, size) || !icon.IsOk()) return wxImage();
    wxBitmap bitmap;
    bitmap.CopyFromIcon(icon);
    return bitmap.ConvertToImage();
}
