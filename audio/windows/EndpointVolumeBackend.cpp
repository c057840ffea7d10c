// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/windows/EndpointVolumeBackend.h"

#include "audio/ScalarLevel.h"
#include "audio/VolumeControl.h"
#include "audio/windows/ComFailure.h"
#include "audio/windows/ComObject.h"
#include "audio/windows/RenderEndpoints.h"
#include "core/GuiThread.h"
#include "core/Log.h"
#include "core/ErrorInfo.h"
#include "core/windows/WindowsError.h"

#include <audioclient.h>
#include <objbase.h>

using Microsoft::WRL::ComPtr;

EndpointVolumeBackend::EndpointVolumeBackend() : EndpointVolumeBackend(nullptr) {}

EndpointVolumeBackend::EndpointVolumeBackend(ComPtr<IMMDeviceEnumerator> enumerator, ComPtr<IPolicyConfig> policy)
    : enumerator_(std::move(enumerator)), policy_(std::move(policy)) {
    // The first post from the GUI thread lets later posts from the service's
    // threads wake it.
    GuiThread::Post([] {});
    WrapComFailures<VolumeControl::CreateError>([&] {
        apartment_.emplace();
        if (!enumerator_)
            CheckCom(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER,
                                      IID_PPV_ARGS(&enumerator_)));
        endpoint_ = std::make_unique<DefaultEndpoint>(DefaultRenderDevice(*enumerator_.Get()));
    });
    // In this order; their own errors leave the constructor as they are.
    const unsigned level = GetLevel();
    const bool muted = IsMuted();
    lastReported_ = {level, muted};
    WrapComFailures<VolumeControl::CreateError>([&] {
        endpoint_->Watch(MakeFilter(level, muted));
        WatchDevices();
    });
}

EndpointVolumeBackend::~EndpointVolumeBackend() {
    if (watcher_) {
        const HRESULT result = enumerator_->UnregisterEndpointNotificationCallback(watcher_.Get());
        if (FAILED(result))
            Core::LogError("the device notifications could not be ended",
                           WinUtil::WindowsError(static_cast<DWORD>(result)));
    }
    endpoint_.reset();
}

// The watcher's handlers run on the enumerator's thread: they only post.
void EndpointVolumeBackend::WatchDevices() {
    const std::weak_ptr<void> alive = alive_;
    ComPtr<DefaultDeviceWatcher> watcher = MakeComObject<DefaultDeviceWatcher>(
        [this, alive] { GuiThread::PostWhileAlive(alive, [this] { FollowDefault(); }); },
        [this, alive](std::wstring deviceId) {
            GuiThread::PostWhileAlive(alive, [this, deviceId = std::move(deviceId)] { OnDeviceGone(deviceId); });
        });
    CheckCom(enumerator_->RegisterEndpointNotificationCallback(watcher.Get()), enumerator_.Get(),
             __uuidof(IMMDeviceEnumerator));
    watcher_ = std::move(watcher);
}

VolumeChangeFilter EndpointVolumeBackend::MakeFilter(unsigned level, bool muted) {
    const std::weak_ptr<void> alive = alive_;
    return VolumeChangeFilter(
        level, muted,
        [this, alive](unsigned changed) {
            GuiThread::PostWhileAlive(alive, [this, changed] { NotifyLevelChanged(changed); });
        },
        [this, alive](bool changed) {
            GuiThread::PostWhileAlive(alive, [this, changed] { NotifySoundMuted(changed); });
        });
}

// On the GUI thread, from its queue.
void EndpointVolumeBackend::FollowDefault() noexcept {
    try {
        ComPtr<IMMDevice> device = DefaultRenderDevice(*enumerator_.Get());
        if (endpoint_ && endpoint_->DeviceId() == DeviceIdOf(*device.Get())) return;
        SwitchTo(std::make_unique<DefaultEndpoint>(std::move(device)));
    } catch (...) {
        // Until a default output appears, the operations fail with the reason.
        Core::LogCurrentException("the default output could not be opened");
        Drop();
    }
}

void EndpointVolumeBackend::OnDeviceGone(const std::wstring& deviceId) noexcept {
    if (!endpoint_ || endpoint_->DeviceId() != deviceId) return;
    Drop();
    FollowDefault();
}

// The new endpoint's level and mute state are reported where they differ
// from the last reports, mute first, always after the call that got here.
void EndpointVolumeBackend::SwitchTo(std::unique_ptr<DefaultEndpoint> next) {
    const unsigned level = LevelFromScalar(next->Scalar());
    const bool muted = next->Muted();
    next->Watch(MakeFilter(level, muted));
    Drop();
    endpoint_ = std::move(next);
    const std::weak_ptr<void> alive = alive_;
    if (muted != lastReported_.muted) GuiThread::PostWhileAlive(alive, [this, muted] { NotifySoundMuted(muted); });
    if (level != lastReported_.level) GuiThread::PostWhileAlive(alive, [this, level] { NotifyLevelChanged(level); });
    lastReported_ = {level, muted};
}

void EndpointVolumeBackend::Drop() noexcept {
    if (!endpoint_) return;
    if (const auto last = endpoint_->StopWatching()) lastReported_ = *last;
    endpoint_.reset();
}

// Opens the default output again when the last one went away.
DefaultEndpoint& EndpointVolumeBackend::Endpoint() {
    if (!endpoint_) SwitchTo(std::make_unique<DefaultEndpoint>(DefaultRenderDevice(*enumerator_.Get())));
    return *endpoint_;
}

template <class OperationError, class Work>
decltype(auto) EndpointVolumeBackend::Run(Work work) {
    return WrapComFailures<OperationError>([&]() -> decltype(auto) {
        try {
            return work(Endpoint());
        } catch (const WinUtil::WindowsError& error) {
            // The device went away under the interface; the next call opens the default anew.
            if (error.Code() == static_cast<DWORD>(AUDCLNT_E_DEVICE_INVALIDATED)) Drop();
            throw;
        }
    });
}

void EndpointVolumeBackend::SetLevel(unsigned level) {
    Run<VolumeControl::SetLevelError>([&](DefaultEndpoint& endpoint) {
        // Refused here as the service would, so every system gives the same error.
        if (level > 100) CheckCom(E_INVALIDARG);
        endpoint.SetScalar(ScalarFromLevel(level));
    });
}

unsigned EndpointVolumeBackend::GetLevel() {
    return Run<VolumeControl::GetLevelError>(
        [](DefaultEndpoint& endpoint) { return LevelFromScalar(endpoint.Scalar()); });
}

bool EndpointVolumeBackend::IsMuted() {
    return Run<VolumeControl::IsMutedError>([](DefaultEndpoint& endpoint) { return endpoint.Muted(); });
}

void EndpointVolumeBackend::Mute(bool mute) {
    Run<VolumeControl::MuteError>([&](DefaultEndpoint& endpoint) { endpoint.SetMuted(mute); });
}

std::vector<OutputDevice> EndpointVolumeBackend::GetOutputDevices() {
    return WrapComFailures<VolumeControl::GetOutputDevicesError>(
        [&] { return ActiveRenderEndpoints(*enumerator_.Get()); });
}

// The system tells of the new default later, on its own thread; by then the
// backend is on it already, so the next volume step acts on the chosen
// output, and the notification finds nothing left to do.
void EndpointVolumeBackend::SetDefaultOutputDevice(const std::string& id) {
    try {
        WrapComFailures<VolumeControl::SetOutputDeviceError>([&] {
            ComPtr<IMMDevice> device = ActiveRenderEndpoint(*enumerator_.Get(), id);
            const std::wstring deviceId = DeviceIdOf(*device.Get());
            ComPtr<IPolicyConfig> policy = policy_;
            if (!policy)
                CheckCom(CoCreateInstance(__uuidof(PolicyConfigClient), nullptr, CLSCTX_ALL, IID_PPV_ARGS(&policy)));
            for (const ERole role : {eConsole, eMultimedia, eCommunications})
                CheckCom(policy->SetDefaultEndpoint(deviceId.c_str(), role), policy.Get(), __uuidof(IPolicyConfig));
            if (!endpoint_ || endpoint_->DeviceId() != deviceId)
                SwitchTo(std::make_unique<DefaultEndpoint>(std::move(device)));
        });
    } catch (VolumeControl::SetOutputDeviceError& error) {
        try {
            error << NameInfo(Core::ErrorString(std::string_view(id)));
        } catch (...) {
        }
        throw;
    }
}

std::string EndpointVolumeBackend::ControlledOutputId() const {
    return endpoint_ ? Utf8FromWide(endpoint_->DeviceId()) : std::string();
}
