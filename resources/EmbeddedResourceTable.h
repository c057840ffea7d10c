// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table the build generates from the files in resources/.

#include "resources/EmbeddedResources.h"

namespace Resources::Detail {

struct Entry {
    Type type;
    const char* name;  // upper case
    std::size_t offset;  // in the section SectionName
    std::size_t size;
};

inline constexpr const char* SectionName = ".sonari.resources";

extern const Entry table[];
extern const std::size_t tableSize;
extern const std::size_t sectionSize;

}  // namespace Resources::Detail
