// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"

#include <boost/exception/info.hpp>
#include <wx/image.h>
#include <wx/string.h>

// Decodes PNG pictures named by a resource (":/Name") or a file path.
class ImageLoader {
public:
    SONARI_ERROR(ImageLoader, LoadError, Core::RuntimeError);

    enum ImageTypes { Png = 0 };

    // Only PNG is decoded, whatever a file's extension. Fails with LoadError,
    // carrying the name, the image type and the failure as its cause.
    static wxImage Load(const wxString& name);
};

struct ImageTypeInfoTag;
using ImageTypeInfo = boost::error_info<ImageTypeInfoTag, ImageLoader::ImageTypes>;
