// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the program's catalogue path: the check, then the
// toolkit's reader behind it, as the interface language loads a catalogue.
// Whatever the input, nothing may read outside it or crash, and every text
// the catalogue claims to hold can be looked up, in every plural form.
#include "settings/CheckedCatalogue.h"

#include <wx/init.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <cstdint>
#include <string_view>

namespace {

// Hands the toolkit this run's input as the catalogue of any domain.
class InputLoader : public wxTranslationsLoader {
public:
    explicit InputLoader(std::string_view bytes) : bytes_(bytes) {}

    wxMsgCatalog* LoadCatalog(const wxString& domain, const wxString&) override {
        return CreateCheckedCatalogue(bytes_, domain);
    }

    wxArrayString GetAvailableTranslations(const wxString&) const override {
        wxArrayString languages;
        languages.push_back("de");
        return languages;
    }

private:
    std::string_view bytes_;
};

// The original texts a catalogue that passed the check lists, in either byte order.
std::uint32_t Word(std::string_view bytes, std::size_t offset, bool swapped) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<std::uint8_t>(bytes[offset + i])} << (swapped ? 8 * (3 - i) : 8 * i);
    return value;
}

void LookUpEveryOriginal(const wxTranslations& translations, std::string_view bytes) {
    const bool swapped = Word(bytes, 0, false) != 0x950412de;
    const std::uint32_t count = Word(bytes, 8, swapped);
    const std::uint32_t table = Word(bytes, 12, swapped);
    for (std::uint32_t i = 0; i < count && i < 256; ++i) {
        const std::uint32_t length = Word(bytes, table + std::size_t{i} * 8, swapped);
        const std::uint32_t offset = Word(bytes, table + std::size_t{i} * 8 + 4, swapped);
        const std::string_view original = bytes.substr(offset, length);  // may hold a context and a plural
        const wxString singular = wxString::FromUTF8(original.data(), original.find('\0') == std::string_view::npos
                                                                           ? original.size()
                                                                           : original.find('\0'));
        translations.GetTranslatedString(singular, "sonari");
        for (unsigned n : {0u, 1u, 2u, 5u, 11u, 21u, 101u, 1000000u, 4294967294u})
            translations.GetTranslatedString(singular, n, "sonari");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static wxInitializer toolkit;
    wxLog::EnableLogging(false);  // the toolkit's complaints about bad input are expected
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    wxTranslations translations;
    translations.SetLanguage("de");
    translations.SetLoader(new InputLoader(bytes));
    if (translations.AddCatalog("sonari", wxLANGUAGE_UNKNOWN)) LookUpEveryOriginal(translations, bytes);
    return 0;
}
