// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/IconPicture.h"

#include "ui/ImageHandlers.h"
#include "ui/linux/IconFile.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <algorithm>

// The executable's icon groups are .ico files in the embedded table. As the
// toolkit's decoder would, the largest picture is taken, among the classic
// bitmaps: the large PNG-compressed pictures of the tray icons are read by
// size only, when a tray asks for one (IconSizes.h).
bool LoadIconPicture(wxIcon& icon, const PictureName& picture) {
    EnsureImageHandlers();
    const auto file = ReadIconFile(picture);
    if (!file) return false;
    const IconFile::Entry* largest = nullptr;
    for (const auto& entry : file->entries)
        if (!entry.compressed && (!largest || entry.size > largest->size)) largest = &entry;
    if (!largest) return false;
    wxMemoryInputStream stream(file->data, file->size);
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_ICO, largest->index)) return false;
    icon.CopyFromBitmap(wxBitmap(image));
    return icon.IsOk();
}
