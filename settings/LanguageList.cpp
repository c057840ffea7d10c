// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/LanguageList.h"

#include "settings/CatalogueSearch.h"
#include "settings/Wx28Languages.h"

#include <algorithm>
#include <string>

namespace {

// Everything before the last ".", or the whole name when it has none.
std::string NameWithoutExtension(const std::filesystem::path& file) {
    const std::u8string name = file.filename().u8string();
    // Only the last dot counts: "de.old.mo" gives "de.old", and ".mo" gives "", for which
    // FindWx28LanguageByName returns nullptr.
    const std::size_t dot = name.rfind(u8'.');
    const std::u8string stem = dot == std::u8string::npos ? name : name.substr(0, dot);
    return std::string(stem.begin(), stem.end());
}

}  // namespace

const LanguageEntry& GetBuiltInLanguage() {
    // Built on the first call and shared by later ones, so the returned reference outlives the
    // call.
    static const LanguageEntry english{EnglishLanguageId, "English"};
    return english;
}

LanguageList GetAvailableLanguages(const std::filesystem::path& folder) {
    LanguageList languages;
    // The iterator would throw for a missing folder, which has to give English alone.
    if (std::filesystem::exists(folder)) {
        for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
            // A file named after its language, or an installed package's
            // <language>/LC_MESSAGES/sonari.mo as in the system's locale folder.
            std::string name;
            if (entry.is_regular_file()) {
                name = NameWithoutExtension(entry.path());
            } else if (entry.is_directory() &&
                       std::filesystem::is_regular_file(entry.path() / "LC_MESSAGES" / InstalledCatalogueName)) {
                const std::u8string folderName = entry.path().filename().u8string();
                name.assign(folderName.begin(), folderName.end());
            } else {
                continue;
            }
            const Wx28Language* language = FindWx28LanguageByName(name);
            // The set compares names only, so "German.mo" and a folder "German" holding a
            // catalogue give one entry.
            if (language) languages.insert({language->code, wxString::FromUTF8(language->description)});
        }
    }
    // Inserted last, so an "English" entry already found in the folder keeps its own code;
    // otherwise this adds code 56.
    languages.insert(GetBuiltInLanguage());
    return languages;
}

bool ContainsLanguage(const LanguageList& languages, int id) noexcept {
    // The set is ordered by name, so finding a code means walking the entries.
    return std::any_of(languages.begin(), languages.end(), [id](const LanguageEntry& entry) { return entry.id == id; });
}
