// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FullScreen.h"

#include <windows.h>
#include <shellapi.h>

namespace {

using QueryNotificationState = HRESULT(WINAPI*)(int*);

bool IsVistaOrLater() {
    static const bool vistaOrLater = [] {
        OSVERSIONINFOW info{};
        info.dwOSVersionInfoSize = sizeof info;  // the basic record, 276 bytes
        return GetVersionExW(&info) && info.dwMajorVersion > 5;
    }();
    return vistaOrLater;
}

QueryNotificationState FindQuery() {
    static QueryNotificationState query = nullptr;
    if (!query) {
        // The library is never freed: the address is kept for the process's
        // lifetime, and freeing the last reference would unload the code it
        // points to.
        if (HMODULE shell = LoadLibraryW(L"Shell32.dll")) {
            // Through void*: the looked-up address has the generic type of every export.
            query = reinterpret_cast<QueryNotificationState>(
                reinterpret_cast<void*>(GetProcAddress(shell, "SHQueryUserNotificationState")));
        }
    }
    return query;
}

bool ForegroundCoversItsMonitor() {
    HWND window = GetForegroundWindow();
    if (!window || window == GetDesktopWindow() || window == GetShellWindow()) return false;
    RECT rect;
    if (!GetWindowRect(window, &rect)) return false;
    HMONITOR monitor = MonitorFromRect(&rect, MONITOR_DEFAULTTONULL);
    if (!monitor) return false;
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) return false;
    return EqualRect(&rect, &info.rcMonitor) != FALSE;
}

}  // namespace

bool IsFullScreenActive() {
    if (IsVistaOrLater()) {
        if (QueryNotificationState query = FindQuery()) {
            int state = 0;
            if (query(&state) == S_OK) return state != 5;  // 5: accepts notifications
        }
    }
    return ForegroundCoversItsMonitor();
}
