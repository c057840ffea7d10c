// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/IconSizes.h"

#include "core/Error.h"
#include "ui/ImageHandlers.h"
#include "ui/PngDecoding.h"
#include "ui/linux/IconFile.h"

#include <wx/mstream.h>

#include <algorithm>

// Answers which sizes an icon holds and decodes the picture of one exact size. Both functions read
// the icon afresh, and any failure gives an empty list or an invalid image instead of an
// exception.
std::vector<int> IconPictureSizes(const PictureName& picture) {
    std::vector<int> sizes;
    if (const auto icon = ReadIconFile(picture)) {
        for (const auto& entry : icon->entries) sizes.push_back(entry.size);
    }
    std::sort(sizes.begin(), sizes.end());
    // unique drops only neighbours, hence the sort: 16, 32, 16 becomes 16, 16, 32 and then 16, 32.
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    return sizes;
}

wxImage LoadIconPictureOfSize(const PictureName& picture, int size) {
    const auto icon = ReadIconFile(picture);
    if (!icon) return wxImage();
    // The first entry of that size in directory order wins.
    const auto entry = std::find_if(icon->entries.begin(), icon->entries.end(),
                                    [size](const IconFile::Entry& e) { return e.size == size; });
    if (entry == icon->entries.end()) return wxImage();
    if (entry->compressed) {
        try {
            return DecodePng(entry->data, entry->length, "Can't load png image from icon.");
        } catch (const Core::Error&) {
            return wxImage();
        }
    }
    // A classic bitmap: the toolkit's icon decoder reads it by its index.
    EnsureImageHandlers();
    // The stream covers the whole file, since the index counts within its directory.
    wxMemoryInputStream stream(icon->data, icon->size);
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_ICO, entry->index)) return wxImage();
    return image;
}
