// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/UserLocale.h"

#include <cstdlib>
#include <string_view>

// The same precedence the C library gives LC_MESSAGES.
std::string GetUserLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

std::vector<std::string> GetUserLanguagePreferences() {
    // gettext ignores LANGUAGE under the C locale, which is plain ASCII English.
    const std::string locale = GetUserLocaleName();
    const std::string_view name = std::string_view(locale).substr(0, locale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    std::vector<std::string> preferences;
    const char* value = std::getenv("LANGUAGE");
    std::string_view rest = value ? value : "";
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        if (!entry.empty()) preferences.emplace_back(entry);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return preferences;
}
