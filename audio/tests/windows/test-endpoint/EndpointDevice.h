// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/windows/ComObject.h"

#include <mmdeviceapi.h>

#include <string>

// One device of the shared state, by its id: every call reads the state
// anew, so a device that went away answers as a lost device does.
class EndpointDevice final : public ComObject<IMMDevice, IMMEndpoint> {
public:
    explicit EndpointDevice(std::wstring id) : id_(std::move(id)) {}

    // Activates the endpoint volume and the session manager; other
    // interfaces (an audio client for streaming) are not offered.
    HRESULT STDMETHODCALLTYPE Activate(REFIID iid, DWORD context, PROPVARIANT* parameters, void** out) override;
    HRESULT STDMETHODCALLTYPE OpenPropertyStore(DWORD access, IPropertyStore** properties) override;
    HRESULT STDMETHODCALLTYPE GetId(LPWSTR* id) override;
    HRESULT STDMETHODCALLTYPE GetState(DWORD* state) override;
    HRESULT STDMETHODCALLTYPE GetDataFlow(EDataFlow* flow) override;

private:
    std::wstring id_;
};

// A copy of `text` the caller frees with CoTaskMemFree; E_OUTOFMEMORY.
HRESULT CoTaskCopy(const wchar_t* text, LPWSTR* out);
