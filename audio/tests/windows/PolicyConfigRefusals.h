// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/windows/PolicyConfig.h"

// What a stand-in for the policy-configuration object refuses: everything
// but SetDefaultEndpoint, which the stand-in itself implements.
template <class Base>
class PolicyConfigRefusals : public Base {
public:
    // Each refusal returns E_NOTIMPL and leaves the output parameters untouched, so a caller must
    // look at the result before it reads them. Base has to declare all of these as virtual with
    // exactly these signatures, or override stops the build. SetDefaultEndpoint and the IUnknown
    // methods are not overridden here; they must come from Base or from the class derived from
    // this one.
    HRESULT STDMETHODCALLTYPE GetMixFormat(LPCWSTR, WAVEFORMATEX**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetDeviceFormat(LPCWSTR, INT, WAVEFORMATEX**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ResetDeviceFormat(LPCWSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetDeviceFormat(LPCWSTR, WAVEFORMATEX*, WAVEFORMATEX*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetProcessingPeriod(LPCWSTR, INT, LONGLONG*, LONGLONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetProcessingPeriod(LPCWSTR, LONGLONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetShareMode(LPCWSTR, void*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetShareMode(LPCWSTR, void*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetPropertyValue(LPCWSTR, const PROPERTYKEY&, PROPVARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetPropertyValue(LPCWSTR, const PROPERTYKEY&, PROPVARIANT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetEndpointVisibility(LPCWSTR, INT) override { return E_NOTIMPL; }
};
