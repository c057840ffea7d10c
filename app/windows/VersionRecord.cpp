// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VersionRecord.h"

#include "app/ProductInfo.h"

#include <windows.h>

// The record is the registry value "version" under HKCU\SOFTWARE\Quenti\Sonari.
bool IsNewVersionInstalled() {
    bool isNew = true;
    HKEY key = nullptr;
    // Creating the key when it is absent lets a first run go on to store its record below. If the
    // key cannot be opened, nothing is stored and the next call answers true again.
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Quenti\\Sonari", 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
        return true;
    }
    DWORD stored = 0;
    DWORD size = sizeof stored;
    DWORD type = 0;
    if (RegQueryValueExW(key, L"version", nullptr, &type, reinterpret_cast<BYTE*>(&stored), &size) == ERROR_SUCCESS &&
        size == sizeof stored) {
        // Any difference counts, so going back to an older version is reported as new too.
        isNew = stored != VersionRecord;
    }
    if (isNew) {
        const DWORD value = VersionRecord;
        RegSetValueExW(key, L"version", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    }
    RegCloseKey(key);
    return isNew;
}
