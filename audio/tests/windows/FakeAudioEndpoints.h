// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/tests/windows/PolicyConfigRefusals.h"
#include "audio/windows/ComObject.h"
#include "audio/windows/PolicyConfig.h"

#include <audiopolicy.h>
#include <endpointvolume.h>
#include <functiondiscoverykeys_devpkey.h>
#include <mmdeviceapi.h>
#include <objbase.h>
#include <wrl/client.h>

#include <string>
#include <utility>
#include <vector>

// Audio endpoint objects without a device, standing in for the system's
// enumerator and what it hands out. Calls made through the interfaces behave
// as the service documents them; the public members let a test look inside
// and play the system's part (another program's change, a new default
// output, a device that goes away). Notifications are delivered on the
// calling thread.

// Creates a fake holding its first reference.
template <class Fake, class... Arguments>
Microsoft::WRL::ComPtr<Fake> MakeFake(Arguments&&... arguments) {
    return MakeComObject<Fake>(std::forward<Arguments>(arguments)...);
}

class FakeEndpointVolume : public ComObject<IAudioEndpointVolume> {
public:
    FakeEndpointVolume(float scalar, bool muted) : scalar(scalar), muted(muted) {}

    // Another program's change, reported to the registered callback.
    void ChangeFromOutside(float newScalar, bool newMuted) {
        scalar = newScalar;
        muted = newMuted;
        Notify();
    }

    float scalar;
    bool muted;
    // Every call fails with this when set, as for a device that went away.
    HRESULT failure = S_OK;
    Microsoft::WRL::ComPtr<IAudioEndpointVolumeCallback> callback;

    HRESULT STDMETHODCALLTYPE RegisterControlChangeNotify(IAudioEndpointVolumeCallback* notify) override {
        if (!notify) return E_POINTER;
        callback = notify;
        return failure;
    }
    HRESULT STDMETHODCALLTYPE UnregisterControlChangeNotify(IAudioEndpointVolumeCallback* notify) override {
        if (notify == callback.Get()) callback.Reset();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetMasterVolumeLevelScalar(FLOAT level, LPCGUID) override {
        if (FAILED(failure)) return failure;
        if (level < 0.0f || level > 1.0f) return E_INVALIDARG;
        scalar = level;
        Notify();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetMasterVolumeLevelScalar(FLOAT* level) override {
        if (FAILED(failure)) return failure;
        *level = scalar;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetMute(WINBOOL mute, LPCGUID) override {
        if (FAILED(failure)) return failure;
        const bool changed = (mute != FALSE) != muted;
        muted = mute != FALSE;
        if (changed) Notify();
        return changed ? S_OK : S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE GetMute(WINBOOL* mute) override {
        if (FAILED(failure)) return failure;
        *mute = muted ? TRUE : FALSE;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetChannelCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetMasterVolumeLevel(FLOAT, LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMasterVolumeLevel(FLOAT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetChannelVolumeLevel(UINT, FLOAT, LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetChannelVolumeLevelScalar(UINT, FLOAT, LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetChannelVolumeLevel(UINT, FLOAT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetChannelVolumeLevelScalar(UINT, FLOAT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVolumeStepInfo(UINT*, UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE VolumeStepUp(LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE VolumeStepDown(LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryHardwareSupport(DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVolumeRange(FLOAT*, FLOAT*, FLOAT*) override { return E_NOTIMPL; }

private:
    void Notify() {
        if (!callback) return;
        AUDIO_VOLUME_NOTIFICATION_DATA data{};
        data.guidEventContext = GUID_NULL;
        data.bMuted = muted ? TRUE : FALSE;
        data.fMasterVolume = scalar;
        data.nChannels = 1;
        data.afChannelVolumes[0] = scalar;
        callback->OnNotify(&data);
    }
};

// This process's session on a device; its volume is kept by the device.
class FakeSimpleAudioVolume : public ComObject<ISimpleAudioVolume> {
public:
    explicit FakeSimpleAudioVolume(float& volume) : volume_(volume) {}

    HRESULT STDMETHODCALLTYPE SetMasterVolume(float level, LPCGUID) override {
        if (level < 0.0f || level > 1.0f) return E_INVALIDARG;
        volume_ = level;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetMasterVolume(float* level) override {
        *level = volume_;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetMute(WINBOOL, LPCGUID) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetMute(WINBOOL*) override { return E_NOTIMPL; }

private:
    float& volume_;
};

class FakeAudioSessionManager : public ComObject<IAudioSessionManager> {
public:
    explicit FakeAudioSessionManager(float& sessionVolume) : sessionVolume_(sessionVolume) {}

    HRESULT STDMETHODCALLTYPE GetAudioSessionControl(LPCGUID, DWORD, IAudioSessionControl**) override {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetSimpleAudioVolume(LPCGUID session, DWORD flags, ISimpleAudioVolume** volume) override {
        // Only this process's default session is asked for.
        if (session || flags) return E_INVALIDARG;
        *volume = MakeFake<FakeSimpleAudioVolume>(sessionVolume_).Detach();
        return S_OK;
    }

private:
    float& sessionVolume_;
};

// A device's properties: its friendly name, when it has one.
class FakePropertyStore : public ComObject<IPropertyStore> {
public:
    explicit FakePropertyStore(std::wstring name) : name_(std::move(name)) {}

    HRESULT STDMETHODCALLTYPE GetValue(REFPROPERTYKEY key, PROPVARIANT* value) override {
        PropVariantInit(value);
        if (!IsEqualPropertyKey(key, PKEY_Device_FriendlyName) || name_.empty()) return S_OK;
        const std::size_t bytes = (name_.size() + 1) * sizeof(wchar_t);
        value->pwszVal = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
        if (!value->pwszVal) return E_OUTOFMEMORY;
        CopyMemory(value->pwszVal, name_.c_str(), bytes);
        value->vt = VT_LPWSTR;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetCount(DWORD*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetAt(DWORD, PROPERTYKEY*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetValue(REFPROPERTYKEY, REFPROPVARIANT) override { return STG_E_ACCESSDENIED; }
    HRESULT STDMETHODCALLTYPE Commit() override { return STG_E_ACCESSDENIED; }

private:
    const std::wstring name_;
};

class FakeDevice : public ComObject<IMMDevice> {
public:
    FakeDevice(std::wstring id, float scalar, bool muted, std::wstring name = {})
        : id(std::move(id)), name(std::move(name)), volume(MakeFake<FakeEndpointVolume>(scalar, muted)) {}

    const std::wstring id;
    // The friendly name; none when empty.
    const std::wstring name;
    Microsoft::WRL::ComPtr<FakeEndpointVolume> volume;
    // The volume of this process's session on the device.
    float sessionVolume = 0.5f;

    HRESULT STDMETHODCALLTYPE Activate(REFIID iid, DWORD, PROPVARIANT*, void** object) override {
        if (iid == __uuidof(IAudioEndpointVolume)) return volume->QueryInterface(iid, object);
        if (iid == __uuidof(IAudioSessionManager)) {
            *object = static_cast<IAudioSessionManager*>(MakeFake<FakeAudioSessionManager>(sessionVolume).Detach());
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    HRESULT STDMETHODCALLTYPE OpenPropertyStore(DWORD access, IPropertyStore** properties) override {
        *properties = nullptr;
        if (access != STGM_READ) return E_ACCESSDENIED;
        *properties = MakeFake<FakePropertyStore>(name).Detach();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetId(LPWSTR* copy) override {
        const std::size_t bytes = (id.size() + 1) * sizeof(wchar_t);
        *copy = static_cast<LPWSTR>(CoTaskMemAlloc(bytes));
        if (!*copy) return E_OUTOFMEMORY;
        CopyMemory(*copy, id.c_str(), bytes);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetState(DWORD* state) override {
        *state = DEVICE_STATE_ACTIVE;
        return S_OK;
    }
};

class FakeDeviceCollection : public ComObject<IMMDeviceCollection> {
public:
    explicit FakeDeviceCollection(std::vector<Microsoft::WRL::ComPtr<FakeDevice>> devices)
        : devices_(std::move(devices)) {}

    HRESULT STDMETHODCALLTYPE GetCount(UINT* count) override {
        *count = static_cast<UINT>(devices_.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Item(UINT index, IMMDevice** device) override {
        *device = nullptr;
        if (index >= devices_.size()) return E_INVALIDARG;
        return devices_[index]->QueryInterface(__uuidof(IMMDevice), reinterpret_cast<void**>(device));
    }

private:
    const std::vector<Microsoft::WRL::ComPtr<FakeDevice>> devices_;
};

class FakeDeviceEnumerator : public ComObject<IMMDeviceEnumerator> {
public:
    // The default render endpoint of the console role; none when empty.
    Microsoft::WRL::ComPtr<FakeDevice> defaultDevice;
    // The active render endpoints, in the system's order. Only they are
    // listed; any other listing is refused with E_NOTIMPL.
    std::vector<Microsoft::WRL::ComPtr<FakeDevice>> activeOutputs;
    // Listing fails with this when set.
    HRESULT listFailure = S_OK;
    Microsoft::WRL::ComPtr<IMMNotificationClient> client;

    // The system makes `device` the default for `role` and tells the registered client.
    void ChangeDefault(Microsoft::WRL::ComPtr<FakeDevice> device, EDataFlow flow = eRender, ERole role = eConsole) {
        if (flow == eRender && role == eConsole) defaultDevice = device;
        if (client) client->OnDefaultDeviceChanged(flow, role, device ? device->id.c_str() : nullptr);
    }
    // The default output is unplugged and no other is left.
    void UnplugDefault() {
        const Microsoft::WRL::ComPtr<FakeDevice> gone = std::move(defaultDevice);
        gone->volume->failure = AUDCLNT_E_DEVICE_INVALIDATED;
        if (!client) return;
        client->OnDeviceStateChanged(gone->id.c_str(), DEVICE_STATE_UNPLUGGED);
        client->OnDefaultDeviceChanged(eRender, eConsole, nullptr);
    }

    HRESULT STDMETHODCALLTYPE GetDefaultAudioEndpoint(EDataFlow flow, ERole role, IMMDevice** device) override {
        *device = nullptr;
        if (flow != eRender || role != eConsole) return E_INVALIDARG;
        if (!defaultDevice) return HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
        return defaultDevice->QueryInterface(__uuidof(IMMDevice), reinterpret_cast<void**>(device));
    }
    HRESULT STDMETHODCALLTYPE RegisterEndpointNotificationCallback(IMMNotificationClient* registered) override {
        if (!registered) return E_POINTER;
        client = registered;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE UnregisterEndpointNotificationCallback(IMMNotificationClient* registered) override {
        if (registered != client.Get()) return E_INVALIDARG;
        client.Reset();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE EnumAudioEndpoints(EDataFlow flow, DWORD states, IMMDeviceCollection** devices) override {
        *devices = nullptr;
        if (flow != eRender || states != DEVICE_STATE_ACTIVE) return E_NOTIMPL;
        if (FAILED(listFailure)) return listFailure;
        *devices = MakeFake<FakeDeviceCollection>(activeOutputs).Detach();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetDevice(LPCWSTR, IMMDevice**) override { return E_NOTIMPL; }
};

// The system's policy-configuration object: it makes an active output the
// default for a role and, for the console role, tells the enumerator's client.
class FakePolicyConfig : public PolicyConfigRefusals<ComObject<IPolicyConfig>> {
public:
    explicit FakePolicyConfig(Microsoft::WRL::ComPtr<FakeDeviceEnumerator> enumerator)
        : enumerator_(std::move(enumerator)) {}

    // Every call to SetDefaultEndpoint that succeeded, in order.
    std::vector<std::pair<std::wstring, ERole>> defaultsSet;
    // Every call fails with this when set.
    HRESULT failure = S_OK;

    HRESULT STDMETHODCALLTYPE SetDefaultEndpoint(LPCWSTR deviceId, ERole role) override {
        if (FAILED(failure)) return failure;
        for (const auto& device : enumerator_->activeOutputs) {
            if (device->id != deviceId) continue;
            defaultsSet.emplace_back(deviceId, role);
            enumerator_->ChangeDefault(device, eRender, role);
            return S_OK;
        }
        return E_INVALIDARG;
    }

private:
    const Microsoft::WRL::ComPtr<FakeDeviceEnumerator> enumerator_;
};
