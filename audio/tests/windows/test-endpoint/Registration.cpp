// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/tests/windows/test-endpoint/Registration.h"

#include "audio/windows/PolicyConfig.h"

#include <mmdeviceapi.h>
#include <objbase.h>
#include <windows.h>


namespace {

// Where the earlier registrations are kept while the test server stands in.
const wchar_t savedKey[] = L"Software\\Sonari Test Endpoint";
// Saved for a class that had no registration.
const wchar_t noneBefore[] = L"";

// The braced GUID text takes 38 characters and a terminator, so 40 leaves room.
std::wstring ClassKey(REFCLSID clsid) {
    wchar_t text[40] = {};
    StringFromGUID2(clsid, text, 40);
    return std::wstring(L"Software\\Classes\\CLSID\\") + text;
}

std::wstring Failed(const std::wstring& what, LSTATUS status) {
    return what + L" (error " + std::to_wstring(status) + L")";
}

// The default value of `key`; nothing when it is not there.
bool ReadDefault(HKEY root, const std::wstring& key, std::wstring& value) {
    // Any failure reads as no value, and `value` then keeps what it held.
    wchar_t text[MAX_PATH] = {};
    DWORD size = sizeof text;
    if (RegGetValueW(root, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) return false;
    value = text;
    return true;
}

// Creates the key when it is missing; a null `name` writes the key's default value. The size is in
// bytes with the terminator counted, so "Both" is stored as (4 + 1) * 2 = 10 bytes.
LSTATUS WriteString(const std::wstring& key, const wchar_t* name, const std::wstring& value) {
    return RegSetKeyValueW(HKEY_LOCAL_MACHINE, key.c_str(), name, REG_SZ, value.c_str(),
                           static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

// `savedName` is the value under `savedKey` that holds this class's earlier server path.
struct ServedClass {
    CLSID clsid;
    const wchar_t* savedName;
};

const ServedClass servedClasses[] = {
    {__uuidof(MMDeviceEnumerator), L"MMDeviceEnumerator"},
    {__uuidof(PolicyConfigClient), L"PolicyConfigClient"},
};

}  // namespace

// Handles one class after the other and stops at the first failure, so classes done before it stay
// registered and recorded.
std::wstring InstallServer(const std::wstring& serverPath) {
    for (const ServedClass& served : servedClasses) {
        const std::wstring server = ClassKey(served.clsid) + L"\\InprocServer32";
        // A registration of ours without a record of what it replaced is left
        // alone on removal.
        const bool recorded = RegGetValueW(HKEY_LOCAL_MACHINE, savedKey, served.savedName, RRF_RT_REG_SZ, nullptr,
                                           nullptr, nullptr) == ERROR_SUCCESS;
        std::wstring before;
        if (!ReadDefault(HKEY_LOCAL_MACHINE, server, before)) before = noneBefore;
        // Without this check a second installation would record our own path as the earlier
        // server, and removal would put that back.
        if (!recorded && before != serverPath) {
            if (const LSTATUS status = WriteString(savedKey, served.savedName, before))
                return Failed(L"the earlier registration cannot be kept", status);
        }
        // Overwritten only after the record is written, so a failure in between never loses the
        // earlier path.
        if (const LSTATUS status = WriteString(server, nullptr, serverPath))
            return Failed(L"the server cannot be registered", status);
        if (const LSTATUS status = WriteString(server, L"ThreadingModel", L"Both"))
            return Failed(L"the server's threading model cannot be registered", status);
    }
    return {};
}

// Goes by the records alone: a class without one is passed over, so a second removal changes no
// class.
std::wstring RemoveServer() {
    for (const ServedClass& served : servedClasses) {
        std::wstring before;
        wchar_t text[MAX_PATH] = {};
        DWORD size = sizeof text;
        if (RegGetValueW(HKEY_LOCAL_MACHINE, savedKey, served.savedName, RRF_RT_REG_SZ, nullptr, text, &size) !=
            ERROR_SUCCESS)
            continue;  // not installed
        before = text;
        const std::wstring key = ClassKey(served.clsid);
        // An empty record has no path to put back, so the class key goes with all its subkeys; one
        // that is already missing counts as removed.
        if (before.empty()) {
            if (const LSTATUS status = RegDeleteTreeW(HKEY_LOCAL_MACHINE, key.c_str());
                status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
                return Failed(L"the server's registration cannot be removed", status);
        } else if (const LSTATUS status = WriteString(key + L"\\InprocServer32", nullptr, before)) {
            return Failed(L"the earlier registration cannot be put back", status);
        }
        // Dropped only once the class is restored, so a removal that failed can be run again.
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, savedKey, served.savedName);
    }
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, savedKey);
    return {};
}
