// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/tests/windows/test-endpoint/SharedEndpoints.h"

#include <endpointvolume.h>
#include <mmdeviceapi.h>
#include <wrl/client.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The registered callbacks of this process and the thread that calls them,
// as the audio service calls its clients on a thread of its own. The thread
// wakes when any process changed the shared state and tells each callback
// what changed since it last heard: a volume callback of its device's level
// and mute, a notification client of devices added, removed or changed in
// state and of new defaults. No lock is held while a callback runs, so that
// it may take locks of its own that other threads hold while they register
// (Wine's own waveform audio does); an unregistration waits only for a call
// of that callback in progress, and after it returned the callback is not
// called again.
class Notifier {
public:
    static Notifier& Instance();

    void AddVolumeCallback(const std::wstring& deviceId, IAudioEndpointVolumeCallback* callback);
    HRESULT RemoveVolumeCallback(IAudioEndpointVolumeCallback* callback);
    void AddClient(IMMNotificationClient* client);
    HRESULT RemoveClient(IMMNotificationClient* client);

private:
    struct VolumeWatch {
        std::wstring deviceId;
        Microsoft::WRL::ComPtr<IAudioEndpointVolumeCallback> callback;
        LONG seen;
    };
    struct ClientWatch {
        Microsoft::WRL::ComPtr<IMMNotificationClient> client;
        std::shared_ptr<TestEndpoints> seen;
    };

    Notifier() = default;
    void StartListening();
    static DWORD WINAPI Listen(void* notifier);
    void Deliver(const TestEndpoints& now);
    bool Registered(IUnknown* callback) const;
    // Runs `call` unless `callback` was unregistered meanwhile.
    template <class Call>
    void CallIfRegistered(IUnknown* callback, Call call);
    void WaitUntilNotCalling(std::unique_lock<std::mutex>& lock, IUnknown* callback);
    static void DeliverDevices(IMMNotificationClient& client, const TestEndpoints& before, const TestEndpoints& now);

    std::mutex mutex_;
    std::condition_variable callEnded_;
    // The callback being called now, and the thread that calls.
    IUnknown* calling_ = nullptr;
    DWORD thread_ = 0;
    std::vector<VolumeWatch> volumeWatches_;
    std::vector<ClientWatch> clientWatches_;
    HANDLE wake_ = nullptr;
};
