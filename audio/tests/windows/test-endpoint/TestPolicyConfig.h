// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/tests/windows/test-endpoint/TestComObject.h"
#include "audio/windows/PolicyConfig.h"

// The policy-configuration object over the shared state: it makes an active
// render device the default of a role, which every process's notification
// clients then hear of. What else the interface offers is refused.
class TestPolicyConfig final : public TestComObject<IPolicyConfig> {
public:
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
    // E_INVALIDARG for a role out of range or an id that is no active output.
    HRESULT STDMETHODCALLTYPE SetDefaultEndpoint(LPCWSTR deviceId, ERole role) override;
    HRESULT STDMETHODCALLTYPE SetEndpointVisibility(LPCWSTR, INT) override { return E_NOTIMPL; }
};
