// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ExecutablePath.h"

#include <windows.h>

#include <string>
#include <system_error>

// Asks Windows for the running program's full path, doubling the buffer from MAX_PATH until the
// path fits.
std::filesystem::path GetExecutablePath() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) throw std::system_error(static_cast<int>(GetLastError()), std::system_category());
        // A cut-off path reports the full buffer size, so only a smaller length is complete.
        if (length < buffer.size()) return std::filesystem::path(buffer.substr(0, length));
        buffer.resize(buffer.size() * 2);
    }
}
