// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The user's locale for messages as a POSIX name ("de_DE.UTF-8"); "" if unset.
std::string GetUserLocaleName();

// The user's list of preferred languages for messages, in order ("fr:de"
// gives "fr", "de"), from LANGUAGE. Empty where the system has no such list,
// and, as gettext does, while the locale for messages is C or POSIX.
std::vector<std::string> GetUserLanguagePreferences();
