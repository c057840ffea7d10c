// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/InterfaceLanguage.h"

#include "settings/CatalogueCheck.h"
#include "settings/CatalogueSearch.h"
#include "settings/CheckedCatalogue.h"
#include "settings/Config.h"
#include "settings/LanguageList.h"
#include "settings/PathText.h"
#include "settings/RegularFile.h"
#include "settings/Wx28Languages.h"

#include "core/Log.h"

#include <wx/log.h>
#include <wx/translation.h>

#include <algorithm>
#include <system_error>

namespace {

const char* const ToolkitDomain = "wxstd-" wxSTRINGIZE(wxMAJOR_VERSION) "." wxSTRINGIZE(wxMINOR_VERSION);

// Loads any domain's catalogue "<domain>.mo" by our search; the language is
// fixed when the loader is made, whatever variant the toolkit asks for. The
// toolkit trusts a catalogue's offsets, so each file is read once, checked,
// and handed over as the bytes that were checked; a damaged one is skipped.
class CatalogueLoader : public wxTranslationsLoader {
public:
    CatalogueLoader(std::string canonicalName, wxString programDomain, std::vector<std::filesystem::path> prefixes)
        : canonicalName_(std::move(canonicalName)), programDomain_(std::move(programDomain)), prefixes_(std::move(prefixes)) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override {
        const std::string fileName = (domain + ".mo").utf8_string();
        std::vector<std::filesystem::path> candidates = GetCatalogueCandidates(fileName, canonicalName_, prefixes_, true);
        // An installed package names the program's catalogue by the program, not by the language.
        if (domain == programDomain_) {
            for (std::filesystem::path& installed : GetInstalledCatalogueCandidates(canonicalName_, prefixes_))
                candidates.push_back(std::move(installed));
        }
        for (const std::filesystem::path& candidate : candidates) {
            const std::optional<std::string> bytes = ReadRegularFile(candidate, MaxCatalogueSize);
            if (!bytes) continue;
            if (wxMsgCatalog* catalog = CreateCheckedCatalogue(*bytes, domain)) return catalog;
            const std::u8string name = candidate.u8string();
            Core::LogWarning("skipped the damaged message catalogue " +
                             std::string(reinterpret_cast<const char*>(name.data()), name.size()));
        }
        return nullptr;
    }

    wxArrayString GetAvailableTranslations(const wxString&) const override {
        wxArrayString languages;
        languages.push_back(wxString::FromUTF8(canonicalName_));
        return languages;
    }

private:
    std::string canonicalName_;
    wxString programDomain_;
    std::vector<std::filesystem::path> prefixes_;
};

// The languages with a catalogue in the folder; an unreadable folder offers English alone.
LanguageList ListedLanguages(const std::filesystem::path& folder) {
    try {
        return GetAvailableLanguages(folder);
    } catch (const std::filesystem::filesystem_error&) {
        return {};
    }
}

}  // namespace

bool IsRightToLeftLanguage(std::string_view canonicalName) noexcept {
    // Arabic, Divehi, Persian, Hebrew (also by its old code), Kurdish written
    // in Arabic script as in Iraq, Pashto, Sindhi, Uyghur, Urdu, Yiddish.
    if (canonicalName.substr(0, 5) == "ku_IQ") return true;
    const std::string_view language = canonicalName.substr(0, canonicalName.find_first_of("_@."));
    for (const char* rightToLeft : {"ar", "dv", "fa", "he", "iw", "ps", "sd", "ug", "ur", "yi"})
        if (language == rightToLeft) return true;
    return false;
}

InterfaceLanguage::InterfaceLanguage() = default;
InterfaceLanguage::~InterfaceLanguage() = default;

void InterfaceLanguage::AddPrefix(const std::filesystem::path& prefix) {
    if (std::find(prefixes_.begin(), prefixes_.end(), prefix) == prefixes_.end()) prefixes_.push_back(prefix);
}

void InterfaceLanguage::Set(int languageId, const std::wstring& languagesPath) noexcept {
    rightToLeft_ = false;
    try {
        locale_.Follow(languageId);

        // Only the program's own languages folder: a catalogue in whatever
        // folder the program was started from must not replace its texts.
        AddPrefix(PathFromWide(languagesPath));

        auto translations = std::make_unique<wxTranslations>();
        const int id = languageId == DefaultLanguageId
                           ? GetUserLanguageId(ListedLanguages(PathFromWide(languagesPath)))
                           : languageId;
        if (const Wx28Language* language = FindWx28Language(id)) {
            wxLogNull quiet;
            translations->SetLanguage(wxString::FromUTF8(language->canonicalName));
            const wxString programDomain = wxString::FromUTF8(language->description);
            translations->SetLoader(new CatalogueLoader(language->canonicalName, programDomain, prefixes_));
            // The toolkit's own texts, found as AddStdCatalog finds them, but
            // without naming English as the language they are written in:
            // looking that up builds the toolkit's table of every language
            // it knows, some 0.3 MiB of heap kept for good.
            if (!translations->AddCatalog(ToolkitDomain, wxLANGUAGE_UNKNOWN))
                translations->AddCatalog("wxstd", wxLANGUAGE_UNKNOWN);
            // No msgid language, so that even an English variant's catalogue is loaded.
            rightToLeft_ = translations->AddCatalog(programDomain, wxLANGUAGE_UNKNOWN) &&
                           IsRightToLeftLanguage(language->canonicalName);
        }
        wxTranslations::Set(translations.release());
    } catch (...) {
        // The interface stays as it was or untranslated; the caller carries on.
    }
}
