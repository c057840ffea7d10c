// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/NativeLanguageNames.h"

#include "settings/Wx28Languages.h"

#include <string_view>

namespace {

struct NativeName {
    std::string_view locale;  // a whole locale name, or the language alone
    const char* name;
};

// The languages Sonari ships and their nearest kin. A locale's own entry
// comes before its language's, which stands for the language's other variants.
constexpr NativeName NativeNames[] = {
    {"ar", "العربية"},
    {"cs", "Čeština"},
    {"da", "Dansk"},
    {"de", "Deutsch"},
    {"el", "Ελληνικά"},
    {"es", "Español"},
    {"fi", "Suomi"},
    {"fr", "Français"},
    {"he", "עברית"},
    {"hu", "Magyar"},
    {"it", "Italiano"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"nb", "Norsk bokmål"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"pt_BR", "Português (Brasil)"},
    {"pt", "Português"},
    {"ro", "Română"},
    {"ru", "Русский"},
    {"sk", "Slovenčina"},
    {"sv", "Svenska"},
    {"tr", "Türkçe"},
    {"uk", "Українська"},
    {"zh_CN", "简体中文"},
    {"zh_SG", "简体中文"},
    {"zh", "繁體中文"},
};

}  // namespace

wxString GetNativeLanguageName(int languageId, const wxString& englishName) {
    const Wx28Language* language = FindWx28Language(languageId);
    if (!language) return englishName;
    const std::string_view locale = language->canonicalName;
    const std::string_view alone = locale.substr(0, locale.find('_'));
    for (const NativeName& native : NativeNames)
        if (native.locale == locale || native.locale == alone) return wxString::FromUTF8(native.name);
    return englishName;
}
