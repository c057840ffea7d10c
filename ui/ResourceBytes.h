// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

#include <cstddef>

// The executable's own resources, found by name (compared without regard to
// case). Each platform keeps them its own way.
enum class ResourceKind { IconGroup, RawData };

struct ResourceBytes {
    const unsigned char* data;
    std::size_t size;
};

// Raises the platform's error (a Core::Error) when there is no such resource.
ResourceBytes LoadResourceBytes(ResourceKind kind, const wxString& name);
