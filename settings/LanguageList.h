// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

#include <filesystem>
#include <set>

// An interface language: its stored code and its English name.
struct LanguageEntry {
    int id;
    wxString name;
};

struct LanguageNameLess {
    bool operator()(const LanguageEntry& a, const LanguageEntry& b) const { return a.name.compare(b.name) < 0; }
};

// Ordered and unique by name: adding a name already present changes nothing.
using LanguageList = std::set<LanguageEntry, LanguageNameLess>;

// English needs no catalogue and is always offered.
const LanguageEntry& GetBuiltInLanguage();

// The languages with a catalogue in `folder` (regular files named after a
// language, any extension, or folders named after a language that hold
// LC_MESSAGES/sonari.mo), plus English. A missing folder gives English
// alone; other file-system errors are thrown as std::filesystem::filesystem_error.
LanguageList GetAvailableLanguages(const std::filesystem::path& folder);

bool ContainsLanguage(const LanguageList& languages, int id) noexcept;
