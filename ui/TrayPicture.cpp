// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayPicture.h"

#include "core/ErrorInfo.h"
#include "ui/Icon.h"
#include "ui/IconSizes.h"

#include <algorithm>

// Resolves a picture name to the sizes it is drawn at, then decodes on each call of At from the
// size that fits best. A name without sizes throws here, so the other methods can rely on a list
// that is not empty.
TrayPicture::TrayPicture(const wxString& name) : name_(name), sizes_(IconPictureSizes(ParsePictureName(name))) {
    if (sizes_.empty()) {
        Icon::CreateError error;
        error << NameInfo(Core::ErrorString(name.utf8_string()));
        throw error;
    }
}

int TrayPicture::SourceSizeFor(int size) const {
    // The search needs the sizes in ascending order. With 16 and 32 drawn, 20 gives 32, and 48
    // falls back to 32.
    const auto larger = std::lower_bound(sizes_.begin(), sizes_.end(), size);
    return larger == sizes_.end() ? sizes_.back() : *larger;
}

wxImage TrayPicture::At(int size) const {
    const int source = SourceSizeFor(size);
    wxImage image = LoadIconPictureOfSize(ParsePictureName(name_), source);
    if (image.IsOk() && source != size) image.Rescale(size, size, wxIMAGE_QUALITY_HIGH);
    return image;
}
