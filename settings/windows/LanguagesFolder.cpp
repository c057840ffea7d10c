// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Config.h"
#include "settings/ExecutablePath.h"
#include "settings/PathText.h"

// Catalogues sit in "languages" beside the executable. An installed program
// keeps them in its data folder instead (<prefix>/share/sonari/languages for
// <prefix>/bin/Sonari), which is used when there is no folder beside it.
std::wstring GetDefaultLanguagesPath() noexcept {
    try {
        const std::filesystem::path folder = GetExecutablePath().parent_path();
        const std::filesystem::path beside = folder / "languages";
        std::error_code error;
        if (!std::filesystem::is_directory(beside, error) && folder.filename() == "bin") {
            const std::filesystem::path installed = folder.parent_path() / "share" / "sonari" / "languages";
            if (std::filesystem::is_directory(installed, error)) return WideFromPath(installed);
        }
        return WideFromPath(beside);
    } catch (...) {
        return L"./languages";
    }
}
