// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/VolumeChangeFilter.h"
#include "audio/windows/ComObject.h"

#include <endpointvolume.h>

// The COM object the audio service calls with every change of an endpoint's
// volume. It passes each notification through its change filter, on the
// service's thread; the filter's handlers take the reports from there.
class EndpointVolumeCallback final : public ComObject<IAudioEndpointVolumeCallback> {
public:
    explicit EndpointVolumeCallback(VolumeChangeFilter filter) : filter_(std::move(filter)) {}

    // E_INVALIDARG for a missing record.
    HRESULT STDMETHODCALLTYPE OnNotify(PAUDIO_VOLUME_NOTIFICATION_DATA data) override;

    // Read only once the service no longer calls this object.
    const VolumeChangeFilter& Filter() const noexcept { return filter_; }

private:
    ~EndpointVolumeCallback() override = default;

    VolumeChangeFilter filter_;
};
