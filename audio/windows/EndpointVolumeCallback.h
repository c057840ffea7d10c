// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/VolumeChangeFilter.h"

#include <endpointvolume.h>

#include <atomic>

// The COM object the audio service calls with every change of an endpoint's
// volume. It passes each notification through its change filter, on the
// service's thread; the filter's handlers take the reports from there.
// Created with one reference, its creator's.
class EndpointVolumeCallback final : public IAudioEndpointVolumeCallback {
public:
    explicit EndpointVolumeCallback(VolumeChangeFilter filter) : filter_(std::move(filter)) {}

    EndpointVolumeCallback(const EndpointVolumeCallback&) = delete;
    EndpointVolumeCallback& operator=(const EndpointVolumeCallback&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    // E_INVALIDARG for a missing record.
    HRESULT STDMETHODCALLTYPE OnNotify(PAUDIO_VOLUME_NOTIFICATION_DATA data) override;

    // Read only once the service no longer calls this object.
    const VolumeChangeFilter& Filter() const noexcept { return filter_; }

private:
    ~EndpointVolumeCallback() = default;

    std::atomic<ULONG> references_{1};
    VolumeChangeFilter filter_;
};
