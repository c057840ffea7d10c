// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/windows/RenderEndpoints.h"

#include "audio/windows/ComFailure.h"
#include "audio/windows/DefaultEndpoint.h"
#include "core/windows/WindowsError.h"

#include <objbase.h>
#include <propsys.h>

#include <memory>
#include <optional>

// The import libraries carry no property keys: this file defines the one it uses.
#include <initguid.h>
#include <functiondiscoverykeys_devpkey.h>

using Microsoft::WRL::ComPtr;

namespace {

// Both thrown, for an id that matches nothing, and recognised, when the enumerator has no default
// to give.
const HRESULT notFound = HRESULT_FROM_WIN32(ERROR_NOT_FOUND);

// Nothing when `text` is not valid UTF-8, which names no endpoint.
std::optional<std::wstring> WideFromUtf8(const std::string& text) {
    // MultiByteToWideChar fails on a length of zero, so without this empty text would look like
    // invalid UTF-8.
    if (text.empty()) return std::wstring();
    const int length = static_cast<int>(text.size());
    // The first call only measures. With MB_ERR_INVALID_CHARS malformed input gives 0 instead of
    // replacement characters, and as the length is passed explicitly, no terminator is counted or
    // written.
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, nullptr, 0);
    if (size <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), length, wide.data(), size);
    return wide;
}

ComPtr<IMMDeviceCollection> ActiveRenderCollection(IMMDeviceEnumerator& enumerator) {
    ComPtr<IMMDeviceCollection> devices;
    // eRender leaves out capture endpoints, and the state mask leaves out disabled, unplugged and
    // absent ones.
    CheckCom(enumerator.EnumAudioEndpoints(eRender, DEVICE_STATE_ACTIVE, &devices), &enumerator,
             __uuidof(IMMDeviceEnumerator));
    return devices;
}

// Walks the collection in its order until `visit` returns true.
template <class Visit>
void ForEachDevice(IMMDeviceCollection& devices, Visit visit) {
    UINT count = 0;
    CheckCom(devices.GetCount(&count), &devices, __uuidof(IMMDeviceCollection));
    for (UINT i = 0; i < count; ++i) {
        ComPtr<IMMDevice> device;
        CheckCom(devices.Item(i, &device), &devices, __uuidof(IMMDeviceCollection));
        // The visitor receives the reference itself and may keep the device beyond the walk.
        if (visit(std::move(device))) return;
    }
}

// Empty when the endpoint has no friendly name.
std::wstring FriendlyNameOf(IMMDevice& device) {
    ComPtr<IPropertyStore> properties;
    CheckCom(device.OpenPropertyStore(STGM_READ, &properties), &device, __uuidof(IMMDevice));
    PROPVARIANT value;
    PropVariantInit(&value);
    CheckCom(properties->GetValue(PKEY_Device_FriendlyName, &value), properties.Get(), __uuidof(IPropertyStore));
    // Takes ownership only once GetValue has succeeded, and clears the value on both returns
    // below; the returned string is a copy made before that.
    const std::unique_ptr<PROPVARIANT, decltype(&PropVariantClear)> owned(&value, PropVariantClear);
    if (value.vt != VT_LPWSTR || !value.pwszVal) return {};
    return value.pwszVal;
}

// Empty when there is no default output.
std::wstring DefaultRenderId(IMMDeviceEnumerator& enumerator) {
    try {
        return DeviceIdOf(*DefaultRenderDevice(enumerator).Get());
    } catch (const WinUtil::WindowsError& error) {
        // A missing default is an ordinary state here: the list is still built, with no entry
        // marked. Every other failure goes on to the caller.
        if (error.Code() == static_cast<DWORD>(notFound)) return {};
        throw;
    }
}

}  // namespace

std::string Utf8FromWide(const std::wstring& text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    // With no flags set, unpaired surrogates are replaced rather than refused, unlike in
    // WideFromUtf8. This call measures, the one below converts.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) CheckCom(HRESULT_FROM_WIN32(GetLastError()));
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::vector<OutputDevice> ActiveRenderEndpoints(IMMDeviceEnumerator& enumerator) {
    const ComPtr<IMMDeviceCollection> devices = ActiveRenderCollection(enumerator);
    // Read once before the walk, so all entries are compared with the same default and at most one
    // id can match.
    const std::wstring defaultId = DefaultRenderId(enumerator);
    std::vector<OutputDevice> outputs;
    ForEachDevice(*devices.Get(), [&](ComPtr<IMMDevice> device) {
        const std::wstring id = DeviceIdOf(*device.Get());
        const std::wstring name = FriendlyNameOf(*device.Get());
        outputs.push_back({Utf8FromWide(id), Utf8FromWide(name.empty() ? id : name), id == defaultId});
        // Never ends the walk early: every device is wanted.
        return false;
    });
    return outputs;
}

ComPtr<IMMDevice> ActiveRenderEndpoint(IMMDeviceEnumerator& enumerator, const std::string& id) {
    const std::optional<std::wstring> wanted = WideFromUtf8(id);
    // CheckCom throws for this failure code, so the dereference of wanted below is reached only
    // with a converted, non-empty id.
    if (!wanted || wanted->empty()) CheckCom(notFound);
    ComPtr<IMMDevice> found;
    // The temporary that owns the collection lives until the end of this whole statement, so the
    // collection outlasts the walk.
    ForEachDevice(*ActiveRenderCollection(enumerator).Get(), [&](ComPtr<IMMDevice> device) {
        if (DeviceIdOf(*device.Get()) != *wanted) return false;
        found = std::move(device);
        return true;
    });
    // Reached with nothing found when the walk ran to its end without a match.
    if (!found) CheckCom(notFound);
    return found;
}
