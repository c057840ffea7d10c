// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

#include <cstddef>
#include <memory>

// The executable's own resources, found by name (compared without regard to
// case). Each platform keeps them its own way.
enum class ResourceKind { IconGroup, RawData };

struct ResourceBytes {
    const unsigned char* data;
    std::size_t size;
    // Holds data where the platform reads the bytes out; empty where they stay mapped.
    std::shared_ptr<const void> storage;
};

// Raises the platform's error (a Core::Error) when there is no such resource.
ResourceBytes LoadResourceBytes(ResourceKind kind, const wxString& name);
