// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The table the build generates from the files in resources/.

#include "resources/EmbeddedResources.h"

namespace Resources::Detail {

struct Entry {
    Type type;
    const char* name;  // upper case
    const unsigned char* data;
    std::size_t size;
};

extern const Entry table[];
extern const std::size_t tableSize;

}  // namespace Resources::Detail
