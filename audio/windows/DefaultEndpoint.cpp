// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/windows/DefaultEndpoint.h"

#include "audio/windows/ComFailure.h"
#include "audio/windows/ComObject.h"
#include "core/Log.h"
#include "core/windows/WindowsError.h"

#include <audiopolicy.h>
#include <objbase.h>

#include <memory>

using Microsoft::WRL::ComPtr;

// Asks for the same flow and role whose changes DefaultDeviceWatcher passes on. Having no default
// output is a failure here and throws.
ComPtr<IMMDevice> DefaultRenderDevice(IMMDeviceEnumerator& enumerator) {
    ComPtr<IMMDevice> device;
    CheckCom(enumerator.GetDefaultAudioEndpoint(eRender, eConsole, &device), &enumerator,
             __uuidof(IMMDeviceEnumerator));
    return device;
}

std::wstring DeviceIdOf(IMMDevice& device) {
    LPWSTR id = nullptr;
    CheckCom(device.GetId(&id), &device, __uuidof(IMMDevice));
    // The id is allocated by the callee and freed by the caller; the owner frees it even if
    // building the string throws.
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> owned(id, CoTaskMemFree);
    return owned.get();
}

// Any failing step throws, so a finished object always has its id and its volume interface.
DefaultEndpoint::DefaultEndpoint(ComPtr<IMMDevice> device) : device_(std::move(device)) {
    deviceId_ = DeviceIdOf(*device_.Get());
    SetSessionToFull();
    CheckCom(device_->Activate(__uuidof(IAudioEndpointVolume), CLSCTX_ALL, nullptr,
                               reinterpret_cast<void**>(volume_.GetAddressOf())),
             device_.Get(), __uuidof(IMMDevice));
}

DefaultEndpoint::~DefaultEndpoint() {
    // Must happen while `volume_` is still there, as the unregistration goes through it.
    StopWatching();
}

// The session level multiplies with the endpoint's: a session at 0.5 would halve this program's
// sound at every output level. At 1.0 the endpoint's level alone decides.
void DefaultEndpoint::SetSessionToFull() {
    ComPtr<IAudioSessionManager> sessions;
    CheckCom(device_->Activate(__uuidof(IAudioSessionManager), CLSCTX_ALL, nullptr,
                               reinterpret_cast<void**>(sessions.GetAddressOf())),
             device_.Get(), __uuidof(IMMDevice));
    ComPtr<ISimpleAudioVolume> session;
    // A null session id stands for the process's default session.
    CheckCom(sessions->GetSimpleAudioVolume(nullptr, 0, &session), sessions.Get(), __uuidof(IAudioSessionManager));
    CheckCom(session->SetMasterVolume(1.0f, &GUID_NULL), session.Get(), __uuidof(ISimpleAudioVolume));
}

float DefaultEndpoint::Scalar() {
    float scalar = 0.0f;
    CheckCom(volume_->GetMasterVolumeLevelScalar(&scalar), volume_.Get(), __uuidof(IAudioEndpointVolume));
    return scalar;
}

bool DefaultEndpoint::Muted() {
    BOOL muted = FALSE;
    CheckCom(volume_->GetMute(&muted), volume_.Get(), __uuidof(IAudioEndpointVolume));
    return muted != FALSE;
}

// The program's own changes carry no event context of their own: they are
// reported back like any other program's.
void DefaultEndpoint::SetScalar(float scalar) {
    CheckCom(volume_->SetMasterVolumeLevelScalar(scalar, &GUID_NULL), volume_.Get(), __uuidof(IAudioEndpointVolume));
}

void DefaultEndpoint::SetMuted(bool muted) {
    CheckCom(volume_->SetMute(muted ? TRUE : FALSE, &GUID_NULL), volume_.Get(), __uuidof(IAudioEndpointVolume));
}

void DefaultEndpoint::Watch(VolumeChangeFilter filter) {
    // The earlier callback must go first, since unregistering it needs the pointer that
    // `callback_` is about to lose.
    StopWatching();
    ComPtr<EndpointVolumeCallback> callback = MakeComObject<EndpointVolumeCallback>(std::move(filter));
    CheckCom(volume_->RegisterControlChangeNotify(callback.Get()), volume_.Get(), __uuidof(IAudioEndpointVolume));
    // Kept only after the registration succeeded, so StopWatching never unregisters a callback
    // that was not registered.
    callback_ = std::move(callback);
}

// Once the unregistration returned the service calls the object no more, so
// its filter may be read here.
std::optional<ReportedVolume> DefaultEndpoint::StopWatching() noexcept {
    // Makes repeated calls harmless, such as the destructor's after an explicit stop.
    if (!callback_) return std::nullopt;
    const HRESULT result = volume_->UnregisterControlChangeNotify(callback_.Get());
    // Only logged, as the destructor comes through here and nothing may be thrown; the last report
    // is still returned.
    if (FAILED(result))
        Core::LogError("the output's volume notifications could not be ended",
                       WinUtil::WindowsError(static_cast<DWORD>(result)));
    const VolumeChangeFilter& filter = callback_->Filter();
    // Copied before the Reset, because `filter` refers into the callback, which may be destroyed
    // with that reference.
    const ReportedVolume last{filter.LastLevel(), filter.LastMuted()};
    callback_.Reset();
    return last;
}
