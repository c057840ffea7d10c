// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/tests/windows/test-endpoint/EndpointDevice.h"

#include "audio/tests/windows/test-endpoint/EndpointVolume.h"
#include "audio/tests/windows/test-endpoint/SessionVolume.h"
#include "audio/tests/windows/test-endpoint/SharedEndpoints.h"

#include <audioclient.h>
#include <audiopolicy.h>
#include <endpointvolume.h>
#include <propsys.h>

#include <cstring>
#include <cwchar>

// The import libraries carry no property keys: this file defines the one it answers.
#include <initguid.h>
#include <functiondiscoverykeys_devpkey.h>

namespace {

// The device's friendly name, read-only, as the system's store gives it.
class DeviceProperties final : public ComObject<IPropertyStore> {
public:
    explicit DeviceProperties(std::wstring name) : name_(std::move(name)) {}

    HRESULT STDMETHODCALLTYPE GetCount(DWORD* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetAt(DWORD index, PROPERTYKEY* key) override {
        // The store has exactly one entry, so index 0 is the sole valid one and matches the count
        // of 1.
        if (!key) return E_POINTER;
        if (index != 0) return E_INVALIDARG;
        *key = PKEY_Device_FriendlyName;
        return S_OK;
    }
    // Keys it does not hold are empty, as in the system's store.
    HRESULT STDMETHODCALLTYPE GetValue(REFPROPERTYKEY key, PROPVARIANT* value) override {
        if (!value) return E_POINTER;
        // The value is made VT_EMPTY first, so a key that is not held returns S_OK with an empty
        // value.
        PropVariantInit(value);
        if (!IsEqualPropertyKey(key, PKEY_Device_FriendlyName)) return S_OK;
        const HRESULT result = CoTaskCopy(name_.c_str(), &value->pwszVal);
        // The type is set after the copy has succeeded. If the allocation fails, the value stays
        // VT_EMPTY and PropVariantClear does not treat its pointer as a string to free.
        if (SUCCEEDED(result)) value->vt = VT_LPWSTR;
        return result;
    }
    HRESULT STDMETHODCALLTYPE SetValue(REFPROPERTYKEY, REFPROPVARIANT) override { return STG_E_ACCESSDENIED; }
    HRESULT STDMETHODCALLTYPE Commit() override { return STG_E_ACCESSDENIED; }

private:
    std::wstring name_;
};

}  // namespace

HRESULT CoTaskCopy(const wchar_t* text, LPWSTR* out) {
    if (!out) return E_POINTER;
    // The count includes the terminator, which the single memcpy then copies too: "ab" takes 3
    // characters, or 6 bytes with Windows' two-byte wchar_t. `text` must be non-null and
    // terminated.
    const std::size_t bytes = (std::wcslen(text) + 1) * sizeof(wchar_t);
    *out = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
    if (!*out) return E_OUTOFMEMORY;
    std::memcpy(*out, text, bytes);
    return S_OK;
}

// Needs the device to be present and active, while OpenPropertyStore and GetDataFlow need it only
// to be present. An unplugged device can thus still be named but not activated. The state is
// checked before the interface, so an inactive device gives AUDCLNT_E_DEVICE_INVALIDATED even for
// an interface that is not offered.
HRESULT STDMETHODCALLTYPE EndpointDevice::Activate(REFIID iid, DWORD, PROPVARIANT*, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    {
        LockedEndpoints locked;
        const TestDevice* device = locked.Find(id_.c_str());
        if (!device || device->state != DEVICE_STATE_ACTIVE) return AUDCLNT_E_DEVICE_INVALIDATED;
    }
    // The volume object gets the id rather than the entry found above, since that pointer must not
    // outlive the lock. It looks the device up again on its own calls.
    if (iid == __uuidof(IAudioEndpointVolume)) return HandOver(new EndpointVolume(id_), iid, out);
    if (iid == __uuidof(IAudioSessionManager)) return HandOver(new SessionManager, iid, out);
    return E_NOINTERFACE;
}

HRESULT STDMETHODCALLTYPE EndpointDevice::OpenPropertyStore(DWORD, IPropertyStore** properties) {
    if (!properties) return E_POINTER;
    *properties = nullptr;
    // The lock lasts until the return, because the name is copied into the property store's own
    // string while that object is built. Later changes to the shared name do not reach a store
    // already opened.
    LockedEndpoints locked;
    const TestDevice* device = locked.Find(id_.c_str());
    if (!device) return AUDCLNT_E_DEVICE_INVALIDATED;
    *properties = new DeviceProperties(device->name);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE EndpointDevice::GetId(LPWSTR* id) {
    // Uses the stored id without reading the shared state, so it works for a device that has gone.
    // CoTaskCopy makes the null check on `id`.
    return CoTaskCopy(id_.c_str(), id);
}

HRESULT STDMETHODCALLTYPE EndpointDevice::GetState(DWORD* state) {
    if (!state) return E_POINTER;
    LockedEndpoints locked;
    // A missing device is a valid answer here, DEVICE_STATE_NOTPRESENT with S_OK, whereas
    // GetDataFlow fails for the same device.
    const TestDevice* device = locked.Find(id_.c_str());
    *state = device ? device->state : DEVICE_STATE_NOTPRESENT;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE EndpointDevice::GetDataFlow(EDataFlow* flow) {
    if (!flow) return E_POINTER;
    LockedEndpoints locked;
    const TestDevice* device = locked.Find(id_.c_str());
    if (!device) return AUDCLNT_E_DEVICE_INVALIDATED;
    *flow = device->flow;
    return S_OK;
}
