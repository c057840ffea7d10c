// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/VolumeBackend.h"
#include "audio/VolumeChangeFilter.h"
#include "audio/windows/ComApartment.h"
#include "audio/windows/DefaultDeviceWatcher.h"
#include "audio/windows/DefaultEndpoint.h"
#include "audio/windows/PolicyConfig.h"

#include <mmdeviceapi.h>
#include <wrl/client.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The backend on the audio endpoint service: the default render endpoint of
// the console role. Its volume notifications arrive on the service's thread,
// pass the change filter there and are posted to the GUI thread. When the
// default output changes it follows the new one and reports what differs
// from the last reports; while there is none, every operation fails with the
// reason and tries again. It offers the active render endpoints as outputs
// and makes one the default through the system's policy-configuration
// object, for all three roles.
//
// Failures are the operation's VolumeControl error with the COM failure as
// cause (a WinUtil::WindowsError with the system's text) and a ComErrorInfo
// detail: the failing object's own description, or empty.
class EndpointVolumeBackend : public VolumeBackend {
public:
    // Raises VolumeControl::CreateError; a failed first reading leaves as
    // VolumeControl::GetLevelError or IsMutedError.
    EndpointVolumeBackend();
    // Uses `enumerator` instead of the system's device enumerator and, when
    // given, `policy` instead of the system's policy-configuration object.
    explicit EndpointVolumeBackend(Microsoft::WRL::ComPtr<IMMDeviceEnumerator> enumerator,
                                   Microsoft::WRL::ComPtr<IPolicyConfig> policy = nullptr);
    ~EndpointVolumeBackend() override;

    // Levels above 100 are refused, as the service refuses scalars above 1.0.
    void SetLevel(unsigned level) override;
    // The master scalar in percent, rounded half up.
    unsigned GetLevel() override;
    bool IsMuted() override;
    void Mute(bool mute) override;

    std::vector<OutputDevice> GetOutputDevices() override;
    // Refuses, with HRESULT_FROM_WIN32(ERROR_NOT_FOUND) as cause, an id that
    // is not an active render endpoint's, before anything changes. Where the
    // system has no policy-configuration object, the failure to create it is
    // the cause.
    void SetDefaultOutputDevice(const std::string& id) override;

    // The id of the output this backend controls, as GetOutputDevices gives
    // it; empty while there is none.
    std::string ControlledOutputId() const;

private:
    DefaultEndpoint& Endpoint();
    template <class OperationError, class Work>
    decltype(auto) Run(Work work);

    void FollowDefault() noexcept;
    void OnDeviceGone(const std::wstring& deviceId) noexcept;
    void SwitchTo(std::unique_ptr<DefaultEndpoint> next);
    void Drop() noexcept;
    VolumeChangeFilter MakeFilter(unsigned level, bool muted);
    void WatchDevices();

    // Reports posted to the GUI thread run only while this backend lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // First, so that it goes last, after every interface is released.
    std::optional<ComApartment> apartment_;
    Microsoft::WRL::ComPtr<IMMDeviceEnumerator> enumerator_;
    // Empty for the system's own, created for each change of the default.
    Microsoft::WRL::ComPtr<IPolicyConfig> policy_;
    // Empty while there is no default output.
    std::unique_ptr<DefaultEndpoint> endpoint_;
    // What the endpoint that went away last reported, for comparing the next one.
    ReportedVolume lastReported_{};
    // Set once registered with the enumerator.
    Microsoft::WRL::ComPtr<DefaultDeviceWatcher> watcher_;
};
