// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Config.h"

#include "settings/UserLocale.h"
#include "settings/Wx28Languages.h"

GeneralConfig::GeneralConfig() : LanguageId(GetUserLanguageId()), LanguagesPath(GetDefaultLanguagesPath()) {}

bool GeneralConfig::operator==(const GeneralConfig& other) const noexcept {
    return AutorunAtStartup == other.AutorunAtStartup && DisplayTrayIcon == other.DisplayTrayIcon &&
           ShowPercentageInTrayIcon == other.ShowPercentageInTrayIcon && LanguageId == other.LanguageId &&
           PlaySound == other.PlaySound && ShowOnScreenDisplay == other.ShowOnScreenDisplay &&
           OnScreenTransparency == other.OnScreenTransparency && VolumeChangeStep == other.VolumeChangeStep;
}

int GetUserLanguageId() noexcept {
    try {
        const Wx28Language* language = FindWx28LanguageByLocale(GetUserLocaleName());
        return language ? language->code : EnglishLanguageId;
    } catch (...) {
        return EnglishLanguageId;
    }
}
