// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// The largest message catalogue we read; ours are a few kilobytes.
inline constexpr std::size_t MaxCatalogueSize = 4 * 1024 * 1024;

// Whether `bytes` hold a GNU message catalogue whose structure can be trusted
// by a reader that follows its offsets: the magic number in either byte
// order, a known major revision, both string tables and the hash table inside
// the data, and every string inside it and terminated by a NUL; the first
// string is the header (an empty original), which the toolkit relies on.
bool IsSoundCatalogue(std::string_view bytes) noexcept;
