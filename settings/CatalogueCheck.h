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
// string is the header (an empty original), which the toolkit relies on; and
// the header declares a character set the toolkit converts safely.
bool IsSoundCatalogue(std::string_view bytes) noexcept;

// The character set a catalogue's header declares, found as the toolkit finds
// it: the text after "Content-Type: text/plain; charset=" up to the end of
// its line, within the header's first string. Empty when there is none.
std::string_view DeclaredCatalogueCharset(std::string_view header) noexcept;

// Whether the toolkit converts strings in `charset` without reading past them.
// It finds each string's end by the character set's own terminator, which in
// UTF-16, UTF-32 and their kin is two or four zero bytes: a catalogue's single
// NUL does not provide it, and the conversion runs past the data. So only
// UTF-8, ASCII and single-byte sets are taken, besides none at all and the
// template's placeholder "CHARSET" (both read with the locale's conversion).
bool IsSafeCatalogueCharset(std::string_view charset) noexcept;
