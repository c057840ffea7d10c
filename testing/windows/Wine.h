// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <windows.h>

// Whether the test runs under Wine, told by an export of Wine's own system
// library: a check of what Wine does not implement is skipped there, with
// the reason, and stays a real check on Windows.
inline bool RunsUnderWine() {
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}
