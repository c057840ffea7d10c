// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Resources {

// Kinds of embedded resources, kept apart as the Windows resource types are:
// an icon-group name does not find a PNG of the same name.
enum class Type { IconGroup, RawData, Wave };

struct Block {
    const unsigned char* data;
    std::size_t size;
};

// The resource of that type and name, names compared without regard to case
// (they are stored in upper case); nothing if there is none.
std::optional<Block> Find(Type type, std::string_view name) noexcept;

}  // namespace Resources
