// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AutorunManager.h"

#include "core/ErrorInfo.h"
#include "core/windows/WindowsError.h"

#include <windows.h>

#include <string>

// Each operation opens the Run key for itself and closes it on every path.
namespace {

constexpr const wchar_t* RunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

Core::ErrorString Utf8(const wxString& text) noexcept {
    try {
        const std::string utf8 = text.utf8_string();
        return Core::ErrorString(utf8.data(), utf8.size());
    } catch (...) {
        return {};
    }
}

HKEY OpenRunKey() {
    HKEY key = nullptr;
    const LONG result = RegOpenKeyExW(HKEY_CURRENT_USER, RunKey, 0, KEY_ALL_ACCESS, &key);
    if (result != ERROR_SUCCESS) {
        AutorunManager::CreateError error;
        Core::SetCause(error, WinUtil::WindowsError(static_cast<DWORD>(result)));
        throw error;
    }
    return key;
}

}  // namespace

AutorunManager::AutorunManager() { RegCloseKey(OpenRunKey()); }

AutorunManager::~AutorunManager() = default;

// The path is quoted: an unquoted path with spaces lets the system start a
// program named after its first word.
void AutorunManager::Add(const wxString& name, const wxString& command) {
    const HKEY key = OpenRunKey();
    const std::wstring data = L"\"" + command.ToStdWstring() + L"\"";
    const LONG result = RegSetValueExW(key, name.wc_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                                       static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    if (result != ERROR_SUCCESS) {
        AddError error;
        Core::SetCause(error, WinUtil::WindowsError(static_cast<DWORD>(result)));
        error << AppNameInfo(Utf8(name)) << CommandInfo(Utf8(command));
        throw error;
    }
}

void AutorunManager::Remove(const wxString& name) noexcept {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, RunKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
    RegDeleteValueW(key, name.wc_str());
    RegCloseKey(key);
}
