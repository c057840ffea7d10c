// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/windows/EndpointVolumeCallback.h"

#include "core/Log.h"

// Hands each notification of the audio service to the change filter as a VolumeReading, and keeps
// the reference count that decides how long the object lives. The count starts at the creator's
// reference, and the Release that brings it to zero deletes the object. A failure while filtering
// is logged and returned as a result code.
HRESULT STDMETHODCALLTYPE EndpointVolumeCallback::QueryInterface(REFIID iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IAudioEndpointVolumeCallback)) {
        // The pointer handed out carries its own reference, which the caller gives back with
        // Release.
        AddRef();
        *object = static_cast<IAudioEndpointVolumeCallback*>(this);
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG STDMETHODCALLTYPE EndpointVolumeCallback::AddRef() {
    return ++references_;
}

ULONG STDMETHODCALLTYPE EndpointVolumeCallback::Release() {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
}

// On a thread of the audio service; nothing may leave through its caller.
HRESULT STDMETHODCALLTYPE EndpointVolumeCallback::OnNotify(PAUDIO_VOLUME_NOTIFICATION_DATA data) {
    if (!data) return E_INVALIDARG;
    try {
        const VolumeReading reading{data->fMasterVolume, data->bMuted != FALSE};
        filter_.OnNotify(&reading);
        return S_OK;
    } catch (...) {
        Core::LogCurrentException("a volume change could not be reported");
        return E_UNEXPECTED;
    }
}
