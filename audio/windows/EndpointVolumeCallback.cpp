// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/windows/EndpointVolumeCallback.h"

#include "core/Log.h"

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
