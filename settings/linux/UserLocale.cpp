// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/UserLocale.h"

#include <cstdlib>

// The same precedence the C library gives LC_MESSAGES.
std::string GetUserLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}
