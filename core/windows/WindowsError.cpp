// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windows/WindowsError.h"

#include <boost/format.hpp>

#include <cstddef>

namespace WinUtil {

namespace {

// The system's text in UTF-16, whatever the language of its tables: the
// ANSI code page of a French or German system is not UTF-8. 256 zero-filled
// characters of which 128 are offered, so the text always ends.
Core::ErrorString FormatFrom(DWORD flags, HMODULE module, DWORD code) noexcept {
    constexpr DWORD Offered = 128;
    wchar_t buffer[256] = {};
    const DWORD length =
        FormatMessageW(flags | FORMAT_MESSAGE_IGNORE_INSERTS, module, code, 0, buffer, Offered, nullptr);
    if (!length) return {};
    // A UTF-16 unit takes at most three bytes in UTF-8 (a surrogate pair four for two).
    char text[Offered * 3];
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, buffer, static_cast<int>(length), text, sizeof text, nullptr,
                                          nullptr);
    return bytes > 0 ? Core::ErrorString(text, static_cast<std::size_t>(bytes)) : Core::ErrorString();
}

Core::ErrorString Describe(DWORD code) noexcept {
    Core::ErrorString text = FormatFrom(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code);
    if (!text.IsNull()) return text;
    if (HMODULE netmsg = LoadLibraryExA("netmsg.dll", nullptr, DONT_RESOLVE_DLL_REFERENCES)) {
        text = FormatFrom(FORMAT_MESSAGE_FROM_HMODULE, netmsg, code);
        FreeLibrary(netmsg);
        if (!text.IsNull()) return text;
    }
    try {
        return Core::ErrorString((boost::format("Unknown error! Code : %1%") % static_cast<unsigned long>(code)).str());
    } catch (...) {
        return {};
    }
}

}  // namespace

WindowsError::WindowsError() noexcept : WindowsError(GetLastError()) {}

WindowsError::WindowsError(DWORD code) noexcept : code_(code), text_(Describe(code)) {}

}  // namespace WinUtil
