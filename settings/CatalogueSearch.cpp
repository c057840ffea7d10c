// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CatalogueSearch.h"

#include <wx/app.h>
#include <wx/stdpaths.h>

namespace {

// Builds ordered lists of paths where a language's catalogue may lie, without checking that the
// files exist. Both public functions try the full canonical name before its short form, so a
// regional catalogue comes ahead of the general one. Names arrive as UTF-8 and go through char8_t,
// because a path made from plain char would be read in the native narrow encoding, which on
// Windows need not be UTF-8.
std::filesystem::path Utf8Path(const std::string& text) { return std::filesystem::path(std::u8string(text.begin(), text.end())); }

std::filesystem::path SystemMessagesFolder(const std::string& name) {
    const wxString folder =
        wxStandardPaths::Get().GetLocalizedResourcesDir(wxString::FromUTF8(name), wxStandardPaths::ResourceCat_Messages);
    return Utf8Path(folder.utf8_string());
}

}  // namespace

std::vector<std::filesystem::path> GetInstalledCatalogueCandidates(const std::string& canonicalName,
                                                                   const std::vector<std::filesystem::path>& prefixes) {
    std::vector<std::string> names{canonicalName};
    // Without a "_" find returns npos and substr keeps the whole name, so "de" is listed once
    // while "de_DE" gives "de_DE" and "de".
    const std::string shortName = canonicalName.substr(0, canonicalName.find('_'));
    if (shortName != canonicalName) names.push_back(shortName);
    std::vector<std::filesystem::path> candidates;
    for (const std::string& name : names)
        for (const std::filesystem::path& prefix : prefixes)
            candidates.push_back(prefix / Utf8Path(name) / "LC_MESSAGES" / InstalledCatalogueName);
    return candidates;
}

std::vector<std::filesystem::path> GetCatalogueCandidates(const std::string& fileName, const std::string& canonicalName,
                                                          const std::vector<std::filesystem::path>& prefixes,
                                                          bool systemFolders) {
    std::vector<std::string> names{canonicalName};
    const std::string shortName = canonicalName.substr(0, canonicalName.find('_'));
    if (shortName != canonicalName) names.push_back(shortName);

    const std::filesystem::path file = Utf8Path(fileName);
    std::vector<std::filesystem::path> candidates;
    // The name is the outer loop: every prefix, and the system folder, is tried for "de_DE" before
    // any folder for "de".
    for (const std::string& name : names) {
        const std::filesystem::path folderName = Utf8Path(name);
        for (const std::filesystem::path& prefix : prefixes) {
            candidates.push_back(prefix / folderName / "LC_MESSAGES" / file);
            // This path does not contain the name, so it appears again in the short name's pass.
            candidates.push_back(prefix / file);
            candidates.push_back(prefix / folderName / file);
        }
        // The toolkit's standard paths need an application object; a console one does too
        // (wxTheApp would cast it to a GUI application it is not).
        if (systemFolders && wxApp::GetInstance()) candidates.push_back(SystemMessagesFolder(name) / file);
    }
    return candidates;
}
