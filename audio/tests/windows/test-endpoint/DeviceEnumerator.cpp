// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/tests/windows/test-endpoint/DeviceEnumerator.h"

#include "audio/tests/windows/test-endpoint/EndpointDevice.h"
#include "audio/tests/windows/test-endpoint/Notifier.h"
#include "audio/tests/windows/test-endpoint/SharedEndpoints.h"

#include <string>
#include <vector>

namespace {

// Answers device listing, default-device and lookup calls from the shared endpoint state, and
// passes notification registrations on to this process's Notifier. A lookup holds LockedEndpoints
// just long enough to match devices and copy their ids, and the returned objects are built from
// those ids after the lock is released. They therefore keep no pointer into the shared state.
// Methods that return an object clear the output once the pointer arguments are accepted, so a
// later error leaves it null.
const HRESULT notFound = HRESULT_FROM_WIN32(ERROR_NOT_FOUND);

// The devices that matched when the collection was made, in slot order.
class DeviceCollection final : public ComObject<IMMDeviceCollection> {
public:
    explicit DeviceCollection(std::vector<std::wstring> ids) : ids_(std::move(ids)) {}

    HRESULT STDMETHODCALLTYPE GetCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = static_cast<UINT>(ids_.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Item(UINT index, IMMDevice** device) override {
        if (!device) return E_POINTER;
        *device = nullptr;
        // The index refers to the ids captured at enumeration, and the shared state is not
        // consulted again. A device that has gone since then still yields an object, whose own
        // calls report the loss.
        if (index >= ids_.size()) return E_INVALIDARG;
        *device = new EndpointDevice(ids_[index]);
        return S_OK;
    }

private:
    std::vector<std::wstring> ids_;
};

}  // namespace

HRESULT STDMETHODCALLTYPE DeviceEnumerator::EnumAudioEndpoints(EDataFlow flow, DWORD stateMask,
                                                               IMMDeviceCollection** devices) {
    if (!devices) return E_POINTER;
    *devices = nullptr;
    // An empty mask is refused, as is one with bits outside DEVICE_STATEMASK_ALL; eAll is accepted
    // here but not in GetDefaultAudioEndpoint.
    if (flow < eRender || flow > eAll || stateMask == 0 || (stateMask & ~DEVICE_STATEMASK_ALL)) return E_INVALIDARG;
    std::vector<std::wstring> ids;
    {
        LockedEndpoints locked;
        for (const TestDevice& device : locked->devices)
            if (device.id[0] && (flow == eAll || device.flow == flow) && (device.state & stateMask))
                ids.emplace_back(device.id);
    }
    *devices = new DeviceCollection(std::move(ids));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE DeviceEnumerator::GetDefaultAudioEndpoint(EDataFlow flow, ERole role, IMMDevice** device) {
    if (!device) return E_POINTER;
    *device = nullptr;
    if ((flow != eRender && flow != eCapture) || role < 0 || role >= ERole_enum_count) return E_INVALIDARG;
    std::wstring id;
    {
        LockedEndpoints locked;
        // The role matters for render alone: capture gives the same first active device for each
        // valid role.
        const TestDevice* found = flow == eRender ? locked.DefaultRender(role) : locked.FirstActive(eCapture);
        if (!found) return notFound;
        // The id is copied while the lock is held, because `found` points to an entry that other
        // code may change once the block ends.
        id = found->id;
    }
    *device = new EndpointDevice(std::move(id));
    return S_OK;
}

HRESULT STDMETHODCALLTYPE DeviceEnumerator::GetDevice(LPCWSTR id, IMMDevice** device) {
    if (!device || !id) return E_POINTER;
    *device = nullptr;
    {
        LockedEndpoints locked;
        if (!locked.Find(id)) return notFound;
    }
    *device = new EndpointDevice(id);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE DeviceEnumerator::RegisterEndpointNotificationCallback(IMMNotificationClient* client) {
    if (!client) return E_POINTER;
    Notifier::Instance().AddClient(client);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE DeviceEnumerator::UnregisterEndpointNotificationCallback(IMMNotificationClient* client) {
    if (!client) return E_POINTER;
    return Notifier::Instance().RemoveClient(client);
}
