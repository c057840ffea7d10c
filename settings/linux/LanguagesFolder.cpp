// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Config.h"
#include "settings/ExecutablePath.h"
#include "settings/PathText.h"

// Run from the build tree, the catalogues sit in "languages" beside the
// executable. Installed, they are in the system's locale folder, found from
// the executable's folder by the install layout the build was configured with
// (<prefix>/bin/sonari and <prefix>/share/locale/<language>/LC_MESSAGES/sonari.mo).
std::wstring GetDefaultLanguagesPath() noexcept {
    try {
        const std::filesystem::path folder = GetExecutablePath().parent_path();
        const std::filesystem::path beside = folder / "languages";
        std::error_code error;
        if (std::filesystem::is_directory(beside, error)) return WideFromPath(beside);
        const std::filesystem::path fromBin =
            std::filesystem::path(SONARI_INSTALL_LOCALEDIR).lexically_relative(SONARI_INSTALL_BINDIR);
        return WideFromPath((folder / fromBin).lexically_normal());
    } catch (...) {
        return L"./languages";
    }
}
