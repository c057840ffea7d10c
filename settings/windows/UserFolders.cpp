// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/UserFolders.h"

#include <shlobj.h>
#include <windows.h>

#include <stdexcept>

// Returns the current user's roaming application data folder and throws std::runtime_error when
// Windows reports none, so callers never get an empty path.
std::filesystem::path GetUserConfigFolder() {
    wchar_t folder[MAX_PATH] = {};
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder)))
        throw std::runtime_error("no application data folder");
    return std::filesystem::path(folder);
}
