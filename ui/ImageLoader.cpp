// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ImageLoader.h"

#include "core/ErrorInfo.h"
#include "ui/ImageHandlers.h"
#include "ui/PictureName.h"
#include "ui/PngDecoding.h"
#include "ui/ResourceBytes.h"

#include <wx/wfstream.h>

namespace {

wxImage LoadPng(const wxString& name) {
    EnsureImageHandlers();
    const PictureName picture = ParsePictureName(name);
    if (picture.isResource) {
        // The named local keeps bytes.storage, and with it the memory behind bytes.data, alive
        // until DecodePng has returned.
        const ResourceBytes bytes = LoadResourceBytes(ResourceKind::RawData, picture.name);
        return DecodePng(bytes.data, bytes.size, "Can't load png image from resource.");
    }
    // A file that cannot be opened leaves the stream not OK, which DecodePng turns into
    // wxWidgetsError with this text.
    wxFileInputStream stream(picture.name);
    return DecodePng(stream, "Can't load png image from file.");
}

}  // namespace

wxImage ImageLoader::Load(const wxString& name) {
    // The second lambda adds the name as UTF-8 to the LoadError that replaces a std::exception
    // from LoadPng.
    return Core::WrapFailuresOf<LoadError, std::exception>([&] { return LoadPng(name); }, [&](LoadError& error) {
        error << ImageNameInfo(Core::ErrorString(name.utf8_string())) << ImageTypeInfo(Png);
    });
}
