// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Config.h"
#include "settings/ExecutablePath.h"
#include "settings/PathText.h"

// Catalogues sit in "languages" beside the executable, as the installer puts them.
std::wstring GetDefaultLanguagesPath() noexcept {
    try {
        return WideFromPath(GetExecutablePath().parent_path() / "languages");
    } catch (...) {
        return L"./languages";
    }
}
