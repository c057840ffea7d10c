// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Config.h"

#include "settings/UserLocale.h"
#include "settings/Wx28Languages.h"

#include <string_view>

// Supplies the language defaults of a new configuration and compares general settings. The
// constructor's call lists the catalogues in the default folder and hands them to the overload
// that weighs them against the user's preferences; a failure on the way ends in a fallback
// language, not an exception.
GeneralConfig::GeneralConfig() : LanguageId(GetUserLanguageId()), LanguagesPath(GetDefaultLanguagesPath()) {}

// Written out by hand to leave out LanguagesPath, so a new field takes part only once it is added
// here.
bool GeneralConfig::operator==(const GeneralConfig& other) const noexcept {
    return AutorunAtStartup == other.AutorunAtStartup && DisplayTrayIcon == other.DisplayTrayIcon &&
           ShowPercentageInTrayIcon == other.ShowPercentageInTrayIcon && LanguageId == other.LanguageId &&
           PlaySound == other.PlaySound && ShowOnScreenDisplay == other.ShowOnScreenDisplay &&
           OnScreenTransparency == other.OnScreenTransparency && VolumeChangeStep == other.VolumeChangeStep;
}

int GetUserLanguageId(const LanguageList& available) noexcept {
    try {
        for (const std::string& preference : GetUserLanguagePreferences()) {
            // "pt_BR" falls back to "pt", as gettext looks for both.
            for (std::string name = preference;;) {
                if (const Wx28Language* language = FindWx28LanguageByLocale(name)) {
                    // English is built in and needs no catalogue.
                    const std::string_view canonical = language->canonicalName;
                    if (canonical.substr(0, 2) == "en" || ContainsLanguage(available, language->code))
                        return language->code;
                }
                // Cuts at the first separator, so "de_DE.UTF-8" becomes "de" in one step; the next
                // pass finds none and moves on to the next preference.
                const std::size_t cut = name.find_first_of("_.@");
                if (cut == std::string::npos) break;
                name.erase(cut);
            }
        }
        // Unlike the preferences above, the locale's language is taken even without a catalogue.
        const Wx28Language* language = FindWx28LanguageByLocale(GetUserLocaleName());
        return language ? language->code : EnglishLanguageId;
    } catch (...) {
        return EnglishLanguageId;
    }
}

int GetUserLanguageId() noexcept {
    try {
        return GetUserLanguageId(GetAvailableLanguages(GetDefaultLanguagesPath()));
    } catch (...) {
        // With an empty list only English can match among the preferences; otherwise the locale
        // decides.
        return GetUserLanguageId(LanguageList{});
    }
}
