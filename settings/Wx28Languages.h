// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// The language table of wxWidgets 2.8, whose numbering the configuration
// stores. Listing and name lookups search it in its own order.
struct Wx28Language {
    int code;
    const char* identifier;     // the enum name, e.g. "wxLANGUAGE_GERMAN"
    const char* canonicalName;  // e.g. "de_DE"
    const char* description;    // the English name, e.g. "German"
};

inline constexpr int DefaultLanguageId = 0;  // "the system's language"
inline constexpr int EnglishLanguageId = 56;

std::span<const Wx28Language> GetWx28Languages() noexcept;

// The first row with the code; nullptr if there is none.
const Wx28Language* FindWx28Language(int code) noexcept;

// Case-insensitive: a canonical name or description equal to `name` wins at
// once; otherwise the first row whose canonical name up to its "_" equals it.
const Wx28Language* FindWx28LanguageByName(std::string_view name) noexcept;

// A POSIX locale name such as "de_DE.UTF-8" or "sr_RS@latin"; the encoding is
// ignored and the language alone is tried last. nullptr for "C", "POSIX", "".
const Wx28Language* FindWx28LanguageByLocale(std::string_view locale) noexcept;
