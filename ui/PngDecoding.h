// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/image.h>
#include <wx/stream.h>

#include <cstddef>

// Decodes the first PNG picture of a stream or a block of bytes, raising
// wxWidgetsError with `failureText` when the data is not a readable PNG.
wxImage DecodePng(wxInputStream& stream, const char* failureText);
wxImage DecodePng(const unsigned char* data, std::size_t size, const char* failureText);
