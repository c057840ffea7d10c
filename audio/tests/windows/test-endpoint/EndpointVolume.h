// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/tests/windows/test-endpoint/SharedEndpoints.h"
#include "audio/windows/ComObject.h"

#include <endpointvolume.h>

#include <string>

// The volume of one device of the shared state. Every channel follows the
// master; the decibel range maps linearly onto the scalar. Each change of
// level or mute is told to every registered callback, in every process, the
// caller's included, with the caller's event context. Calls on a device
// that went away or is no longer active fail with
// AUDCLNT_E_DEVICE_INVALIDATED, as on the system.
class EndpointVolume final : public ComObject<IAudioEndpointVolume> {
public:
    explicit EndpointVolume(std::wstring deviceId) : deviceId_(std::move(deviceId)) {}

    HRESULT STDMETHODCALLTYPE RegisterControlChangeNotify(IAudioEndpointVolumeCallback* notify) override;
    HRESULT STDMETHODCALLTYPE UnregisterControlChangeNotify(IAudioEndpointVolumeCallback* notify) override;
    HRESULT STDMETHODCALLTYPE GetChannelCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE SetMasterVolumeLevel(float decibels, LPCGUID context) override;
    HRESULT STDMETHODCALLTYPE SetMasterVolumeLevelScalar(float scalar, LPCGUID context) override;
    HRESULT STDMETHODCALLTYPE GetMasterVolumeLevel(float* decibels) override;
    HRESULT STDMETHODCALLTYPE GetMasterVolumeLevelScalar(float* scalar) override;
    HRESULT STDMETHODCALLTYPE SetChannelVolumeLevel(UINT channel, float decibels, LPCGUID context) override;
    HRESULT STDMETHODCALLTYPE SetChannelVolumeLevelScalar(UINT channel, float scalar, LPCGUID context) override;
    HRESULT STDMETHODCALLTYPE GetChannelVolumeLevel(UINT channel, float* decibels) override;
    HRESULT STDMETHODCALLTYPE GetChannelVolumeLevelScalar(UINT channel, float* scalar) override;
    HRESULT STDMETHODCALLTYPE SetMute(BOOL muted, LPCGUID context) override;
    HRESULT STDMETHODCALLTYPE GetMute(BOOL* muted) override;
    HRESULT STDMETHODCALLTYPE GetVolumeStepInfo(UINT* step, UINT* count) override;
    HRESULT STDMETHODCALLTYPE VolumeStepUp(LPCGUID context) override;
    HRESULT STDMETHODCALLTYPE VolumeStepDown(LPCGUID context) override;
    HRESULT STDMETHODCALLTYPE QueryHardwareSupport(DWORD* mask) override;
    HRESULT STDMETHODCALLTYPE GetVolumeRange(float* minimum, float* maximum, float* increment) override;

private:
    // Runs `work` on the device, locked; AUDCLNT_E_DEVICE_INVALIDATED without one.
    template <class Work>
    HRESULT OnDevice(Work work);
    HRESULT SetScalar(float scalar, LPCGUID context);
    HRESULT Step(int steps, LPCGUID context);

    std::wstring deviceId_;
};
