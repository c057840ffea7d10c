// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windows/WindowsError.h"

#include <boost/format.hpp>

namespace WinUtil {

namespace {

// 256 zero-filled bytes of which 128 are offered, so the text always ends.
Core::ErrorString FormatFrom(DWORD flags, HMODULE module, DWORD code) noexcept {
    char buffer[256] = {};
    const DWORD length = FormatMessageA(flags | FORMAT_MESSAGE_IGNORE_INSERTS, module, code, 0, buffer, 128, nullptr);
    return length ? Core::ErrorString(buffer, length) : Core::ErrorString();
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
