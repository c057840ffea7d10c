// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/PictureName.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// An icon file (.ico) as the executable embeds it or as it lies on disk, and
// the directory of the pictures it holds.
struct IconFile {
    struct Entry {
        int index;  // position in the directory, as the toolkit's decoder counts
        int size;   // square pictures only
        bool compressed;  // PNG data rather than a classic bitmap
        const unsigned char* data;
        std::size_t length;
    };

    std::string owned;  // a file's bytes
    std::shared_ptr<const void> resource;  // a resource's bytes
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    std::vector<Entry> entries;
};

// Nothing when the resource or file cannot be read or is no icon file.
std::optional<IconFile> ReadIconFile(const PictureName& picture);
