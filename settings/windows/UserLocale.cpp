// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/UserLocale.h"

#include <windows.h>

#include <algorithm>

// "de-DE" from the system becomes the POSIX-style "de_DE".
std::string GetUserLocaleName() {
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) == 0) return {};
    std::string result;
    for (const wchar_t* c = name; *c; ++c) result += *c == L'-' ? '_' : static_cast<char>(*c);
    return result;
}

// Windows keeps no list of preferred languages for messages in the environment.
std::vector<std::string> GetUserLanguagePreferences() { return {}; }
