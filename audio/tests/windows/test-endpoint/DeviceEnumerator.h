// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/windows/ComObject.h"

#include <mmdeviceapi.h>

// The device enumerator over the shared state. The default capture device
// is the first active one; a render role's is the one the state names.
// Without one, HRESULT_FROM_WIN32(ERROR_NOT_FOUND), as on the system.
class DeviceEnumerator final : public ComObject<IMMDeviceEnumerator> {
public:
    HRESULT STDMETHODCALLTYPE EnumAudioEndpoints(EDataFlow flow, DWORD stateMask,
                                                 IMMDeviceCollection** devices) override;
    HRESULT STDMETHODCALLTYPE GetDefaultAudioEndpoint(EDataFlow flow, ERole role, IMMDevice** device) override;
    HRESULT STDMETHODCALLTYPE GetDevice(LPCWSTR id, IMMDevice** device) override;
    HRESULT STDMETHODCALLTYPE RegisterEndpointNotificationCallback(IMMNotificationClient* client) override;
    HRESULT STDMETHODCALLTYPE UnregisterEndpointNotificationCallback(IMMNotificationClient* client) override;
};
