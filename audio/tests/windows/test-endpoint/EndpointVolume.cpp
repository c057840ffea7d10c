// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/tests/windows/test-endpoint/EndpointVolume.h"

#include "audio/tests/windows/test-endpoint/Notifier.h"

#include <audioclient.h>

#include <algorithm>
#include <cmath>

namespace {

// Implements one device's volume and mute on top of its entry in the shared state, where the level
// is kept as a scalar from 0 to 1. Decibels and steps are converted to or from that scalar on each
// call and are not stored. Reads and writes of the entry go through OnDevice, which locks the
// state and finds the device anew. A write that changes something calls VolumeChanged under the
// same lock, and the callbacks registered through Notifier are told later on its thread.
constexpr float minimumDecibels = -64.0f;
// Reported by GetVolumeRange but not enforced: a level set between two increments is kept as
// given.
constexpr float decibelIncrement = 0.5f;
// Steps as the system's keyboard volume keys take them: 2 % each.
constexpr UINT stepCount = 51;

// Linear over the range: 1 gives 0 dB, 0.75 gives -64 * 0.25 = -16 dB, and 0 gives -64 dB.
float DecibelsFromScalar(float scalar) { return minimumDecibels * (1.0f - scalar); }
// The inverse of DecibelsFromScalar: -16 dB gives 1 - 0.25 = 0.75.
float ScalarFromDecibels(float decibels) { return 1.0f - decibels / minimumDecibels; }
// Rounds to the nearest of steps 0 to 50, with halves going up: 0.75 * 50 = 37.5 becomes step 38.
UINT StepOf(float scalar) { return static_cast<UINT>(std::lround(scalar * (stepCount - 1))); }

}  // namespace

template <class Work>
HRESULT EndpointVolume::OnDevice(Work work) {
    // The lock is held until `work` has returned, so its comparison, its write and its
    // VolumeChanged call see one consistent state. The entry passed to `work` must not be kept
    // beyond that.
    LockedEndpoints locked;
    TestDevice* device = locked.Find(deviceId_.c_str());
    if (!device || device->state != DEVICE_STATE_ACTIVE) return AUDCLNT_E_DEVICE_INVALIDATED;
    return work(locked, *device);
}

HRESULT EndpointVolume::SetScalar(float scalar, LPCGUID context) {
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused as well.
    if (!(scalar >= 0.0f && scalar <= 1.0f)) return E_INVALIDARG;
    return OnDevice([&](LockedEndpoints& locked, TestDevice& device) {
        // Setting the level it already has succeeds without calling VolumeChanged, so callbacks
        // are not told of a change that did not happen.
        if (device.scalar == scalar) return S_OK;
        device.scalar = scalar;
        locked.VolumeChanged(device, context);
        return S_OK;
    });
}

HRESULT EndpointVolume::Step(int steps, LPCGUID context) {
    return OnDevice([&](LockedEndpoints& locked, TestDevice& device) {
        const int last = static_cast<int>(stepCount) - 1;
        // Moves from the nearest step, so a level between steps lands on the grid: 0.505 is step
        // 25, and one step up gives 26 / 50 = 0.52. The clamp keeps the result within 0 to 1; a
        // step up from 1.0 stays at step 50 and returns below without a notification.
        const int step = std::clamp(static_cast<int>(StepOf(device.scalar)) + steps, 0, last);
        const float scalar = static_cast<float>(step) / static_cast<float>(last);
        if (device.scalar == scalar) return S_OK;
        device.scalar = scalar;
        locked.VolumeChanged(device, context);
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE EndpointVolume::RegisterControlChangeNotify(IAudioEndpointVolumeCallback* notify) {
    if (!notify) return E_POINTER;
    // Does not go through OnDevice, so a callback can be registered while the device is inactive
    // or absent.
    Notifier::Instance().AddVolumeCallback(deviceId_, notify);
    return S_OK;
}

HRESULT STDMETHODCALLTYPE EndpointVolume::UnregisterControlChangeNotify(IAudioEndpointVolumeCallback* notify) {
    if (!notify) return E_POINTER;
    return Notifier::Instance().RemoveVolumeCallback(notify);
}

HRESULT STDMETHODCALLTYPE EndpointVolume::GetChannelCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = testChannels;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE EndpointVolume::SetMasterVolumeLevel(float decibels, LPCGUID context) {
    // Checked in decibels before the conversion, which maps the accepted range onto 0 to 1: -32 dB
    // becomes 0.5. NaN fails this test too.
    if (!(decibels >= minimumDecibels && decibels <= 0.0f)) return E_INVALIDARG;
    return SetScalar(ScalarFromDecibels(decibels), context);
}

HRESULT STDMETHODCALLTYPE EndpointVolume::SetMasterVolumeLevelScalar(float scalar, LPCGUID context) {
    return SetScalar(scalar, context);
}

HRESULT STDMETHODCALLTYPE EndpointVolume::GetMasterVolumeLevel(float* decibels) {
    if (!decibels) return E_POINTER;
    return OnDevice([&](LockedEndpoints&, TestDevice& device) {
        *decibels = DecibelsFromScalar(device.scalar);
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE EndpointVolume::GetMasterVolumeLevelScalar(float* scalar) {
    if (!scalar) return E_POINTER;
    return OnDevice([&](LockedEndpoints&, TestDevice& device) {
        *scalar = device.scalar;
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE EndpointVolume::SetChannelVolumeLevel(UINT channel, float decibels, LPCGUID context) {
    // The channel is only checked for range. Setting any one channel sets the master, and so the
    // others with it.
    if (channel >= testChannels) return E_INVALIDARG;
    return SetMasterVolumeLevel(decibels, context);
}

HRESULT STDMETHODCALLTYPE EndpointVolume::SetChannelVolumeLevelScalar(UINT channel, float scalar, LPCGUID context) {
    if (channel >= testChannels) return E_INVALIDARG;
    return SetScalar(scalar, context);
}

HRESULT STDMETHODCALLTYPE EndpointVolume::GetChannelVolumeLevel(UINT channel, float* decibels) {
    if (channel >= testChannels) return E_INVALIDARG;
    return GetMasterVolumeLevel(decibels);
}

HRESULT STDMETHODCALLTYPE EndpointVolume::GetChannelVolumeLevelScalar(UINT channel, float* scalar) {
    if (channel >= testChannels) return E_INVALIDARG;
    return GetMasterVolumeLevelScalar(scalar);
}

HRESULT STDMETHODCALLTYPE EndpointVolume::SetMute(BOOL muted, LPCGUID context) {
    return OnDevice([&](LockedEndpoints& locked, TestDevice& device) {
        // Any nonzero BOOL means muted, so it is reduced to TRUE before the comparison. Otherwise
        // a caller passing 2 would appear to change a device already muted.
        const BOOL wanted = muted ? TRUE : FALSE;
        if (device.muted == wanted) return S_FALSE;  // as the system answers a mute state it has already
        device.muted = wanted;
        locked.VolumeChanged(device, context);
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE EndpointVolume::GetMute(BOOL* muted) {
    if (!muted) return E_POINTER;
    return OnDevice([&](LockedEndpoints&, TestDevice& device) {
        *muted = device.muted;
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE EndpointVolume::GetVolumeStepInfo(UINT* step, UINT* count) {
    if (!step || !count) return E_POINTER;
    // Reports the nearest step without moving the stored level onto it.
    return OnDevice([&](LockedEndpoints&, TestDevice& device) {
        *step = StepOf(device.scalar);
        *count = stepCount;
        return S_OK;
    });
}

HRESULT STDMETHODCALLTYPE EndpointVolume::VolumeStepUp(LPCGUID context) { return Step(1, context); }

HRESULT STDMETHODCALLTYPE EndpointVolume::VolumeStepDown(LPCGUID context) { return Step(-1, context); }

HRESULT STDMETHODCALLTYPE EndpointVolume::QueryHardwareSupport(DWORD* mask) {
    if (!mask) return E_POINTER;
    *mask = 0;  // the volume is the service's own, in software
    return S_OK;
}

HRESULT STDMETHODCALLTYPE EndpointVolume::GetVolumeRange(float* minimum, float* maximum, float* increment) {
    if (!minimum || !maximum || !increment) return E_POINTER;
    *minimum = minimumDecibels;
    *maximum = 0.0f;
    *increment = decibelIncrement;
    return S_OK;
}
