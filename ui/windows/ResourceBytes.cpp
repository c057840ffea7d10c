// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ResourceBytes.h"

#include "core/windows/WindowsError.h"

#include <windows.h>

// The bytes stay mapped for the life of the module; nothing is freed.
ResourceBytes LoadResourceBytes(ResourceKind kind, const wxString& name) {
    // A null name means the process's executable, so a resource held only in a DLL is not found.
    const HMODULE module = GetModuleHandleW(nullptr);
    // Any kind other than IconGroup is looked up as raw data.
    const LPCWSTR type = kind == ResourceKind::IconGroup ? RT_GROUP_ICON : RT_RCDATA;
    const HRSRC found = FindResourceW(module, name.wc_str(), type);
    if (!found) throw WinUtil::WindowsError();
    const HGLOBAL loaded = LoadResource(module, found);
    if (!loaded) throw WinUtil::WindowsError();
    const void* data = LockResource(loaded);
    if (!data) throw WinUtil::WindowsError();
    const DWORD size = SizeofResource(module, found);
    // SizeofResource reports failure as zero, so an empty resource throws too.
    if (size == 0) throw WinUtil::WindowsError();
    return {static_cast<const unsigned char*>(data), size, nullptr};
}
