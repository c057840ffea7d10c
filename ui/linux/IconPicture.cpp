// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/IconPicture.h"

#include "core/Error.h"

#include "ui/ImageHandlers.h"
#include "ui/ResourceBytes.h"

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>

// The executable's icon groups are .ico files in the embedded table; as with
// an .ico file on disk, the toolkit's ICO decoder picks the largest picture.
bool LoadIconPicture(wxIcon& icon, const PictureName& picture) {
    EnsureImageHandlers();
    if (!picture.isResource) return icon.LoadFile(picture.name, wxBITMAP_TYPE_ICO) && icon.IsOk();

    ResourceBytes bytes;
    try {
        bytes = LoadResourceBytes(ResourceKind::IconGroup, picture.name);
    } catch (const Core::Error&) {
        return false;
    }
    wxMemoryInputStream stream(bytes.data, bytes.size);
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_ICO)) return false;
    icon.CopyFromBitmap(wxBitmap(image));
    return icon.IsOk();
}
