// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/VolumeChangeFilter.h"
#include "audio/windows/EndpointVolumeCallback.h"

#include <endpointvolume.h>
#include <mmdeviceapi.h>
#include <wrl/client.h>

#include <optional>
#include <string>

// The level and mute state a watched endpoint last reported.
struct ReportedVolume {
    unsigned level;
    bool muted;
};

// The system's default render endpoint of the console role, and a device's
// id. They throw WinUtil::WindowsError with a ComErrorInfo detail (see CheckCom).
Microsoft::WRL::ComPtr<IMMDevice> DefaultRenderDevice(IMMDeviceEnumerator& enumerator);
std::wstring DeviceIdOf(IMMDevice& device);

// An output device opened for its volume: its volume interface and, once
// watched, the registration of its change notifications. Every call throws
// as above. Used on the thread that opened it.
class DefaultEndpoint {
public:
    // Opens the device's volume and sets this process's own session on it
    // to full volume, so the program's sounds follow the master level alone.
    explicit DefaultEndpoint(Microsoft::WRL::ComPtr<IMMDevice> device);
    ~DefaultEndpoint();

    DefaultEndpoint(const DefaultEndpoint&) = delete;
    DefaultEndpoint& operator=(const DefaultEndpoint&) = delete;

    const std::wstring& DeviceId() const noexcept { return deviceId_; }

    float Scalar();
    bool Muted();
    // The service refuses scalars outside 0.0 .. 1.0.
    void SetScalar(float scalar);
    void SetMuted(bool muted);

    // Starts the change notifications; they pass `filter` on the service's thread.
    void Watch(VolumeChangeFilter filter);
    // Ends the notifications and returns the state the filter last reported;
    // nothing when the endpoint was not watched.
    std::optional<ReportedVolume> StopWatching() noexcept;

private:
    void SetSessionToFull();

    Microsoft::WRL::ComPtr<IMMDevice> device_;
    std::wstring deviceId_;
    Microsoft::WRL::ComPtr<IAudioEndpointVolume> volume_;
    Microsoft::WRL::ComPtr<EndpointVolumeCallback> callback_;
};
