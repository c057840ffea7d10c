// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PathText.h"

#include <wx/string.h>

// Converts between wide strings and paths by way of UTF-8; the char8_t strings make
// std::filesystem::path treat the bytes as UTF-8 on each platform.
std::filesystem::path PathFromWide(const std::wstring& text) {
    const std::string utf8 = wxString(text).utf8_string();
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::wstring WideFromPath(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return wxString::FromUTF8(reinterpret_cast<const char*>(utf8.data()), utf8.size()).ToStdWstring();
}
