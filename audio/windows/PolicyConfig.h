// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mmdeviceapi.h>
#include <mmreg.h>
#include <propidl.h>
#include <unknwn.h>

// The audio policy-configuration object that the system's own sound settings
// use to make an output the default. It is undocumented: no system header
// declares it, so its interface is declared here as the system has kept it
// since Windows 7 (AudioSes.dll). Only SetDefaultEndpoint is called; the
// methods before it are declared so that it sits at its place in the table.
// Systems without the object (Wine among them) refuse to create it.
struct DECLSPEC_NOVTABLE IPolicyConfig : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetMixFormat(LPCWSTR deviceId, WAVEFORMATEX** format) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetDeviceFormat(LPCWSTR deviceId, INT defaultFormat,
                                                      WAVEFORMATEX** format) = 0;
    virtual HRESULT STDMETHODCALLTYPE ResetDeviceFormat(LPCWSTR deviceId) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetDeviceFormat(LPCWSTR deviceId, WAVEFORMATEX* endpointFormat,
                                                      WAVEFORMATEX* mixFormat) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetProcessingPeriod(LPCWSTR deviceId, INT defaultPeriod,
                                                          LONGLONG* defaultPeriodOut, LONGLONG* minimumPeriod) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetProcessingPeriod(LPCWSTR deviceId, LONGLONG* period) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetShareMode(LPCWSTR deviceId, void* mode) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetShareMode(LPCWSTR deviceId, void* mode) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPropertyValue(LPCWSTR deviceId, const PROPERTYKEY& key,
                                                       PROPVARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetPropertyValue(LPCWSTR deviceId, const PROPERTYKEY& key,
                                                       PROPVARIANT* value) = 0;
    // Makes the render or capture endpoint with this id the default for `role`.
    virtual HRESULT STDMETHODCALLTYPE SetDefaultEndpoint(LPCWSTR deviceId, ERole role) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetEndpointVisibility(LPCWSTR deviceId, INT visible) = 0;
};
__CRT_UUID_DECL(IPolicyConfig, 0xf8679f50, 0x850a, 0x41cf, 0x9c, 0x72, 0x43, 0x0f, 0x29, 0x02, 0x90, 0xc8)

// The class that implements it.
class PolicyConfigClient;
__CRT_UUID_DECL(PolicyConfigClient, 0x870af99c, 0x171d, 0x4f9e, 0xaf, 0x0d, 0xe6, 0x3d, 0xf4, 0x0c, 0x2b, 0xc9)
