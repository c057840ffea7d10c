// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PngDecoding.h"

#include "core/Error.h"

#include <wx/imagpng.h>
#include <wx/mstream.h>

// Decodes PNG data with a local wxPNGHandler, so none need be registered; the bytes overload wraps
// its block in a memory stream and calls the stream overload.
wxImage DecodePng(wxInputStream& stream, const char* failureText) {
    wxPNGHandler png;
    wxImage image;
    if (!stream.IsOk() || !png.LoadFile(&image, stream, true, 0)) throw wxWidgetsError(failureText);
    return image;
}

wxImage DecodePng(const unsigned char* data, std::size_t size, const char* failureText) {
    wxMemoryInputStream stream(data, size);
    return DecodePng(stream, failureText);
}
