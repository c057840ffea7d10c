// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace Resources {

// Kinds of embedded resources, kept apart as the Windows resource types are:
// an icon-group name does not find a PNG of the same name.
enum class Type { IconGroup, RawData, Wave };

// A resource's bytes, read from the executable's file when asked for: they
// are not loaded with the program, so only what is in use takes memory.
struct Block {
    const unsigned char* data;
    std::size_t size;
    std::shared_ptr<const unsigned char[]> storage;  // holds data
};

// The resource of that type and name, names compared without regard to case
// (they are stored in upper case); nothing if there is none or it cannot be
// read.
std::optional<Block> Find(Type type, std::string_view name) noexcept;

}  // namespace Resources
