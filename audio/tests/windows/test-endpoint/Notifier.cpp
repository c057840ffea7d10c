// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/tests/windows/test-endpoint/Notifier.h"

#include <objbase.h>

#include <algorithm>
#include <cstddef>
#include <cwchar>

using Microsoft::WRL::ComPtr;

namespace {

// Turns changes in the shared state into callback calls on one listening thread. The first
// registration creates a wake event, enters the process as a listener and starts the thread; on
// each wake, Deliver compares a fresh snapshot with what each registration last saw. It collects
// the due calls under mutex_ and makes them after releasing it, through CallIfRegistered, which
// checks again that the callback is still registered. Removal relies on calling_ and callEnded_ to
// wait out a call in progress. Where mutex_ and the shared state's lock are held together here,
// mutex_ is taken first.
const TestDevice* FindIn(const TestEndpoints& endpoints, const wchar_t* id) {
    for (const TestDevice& device : endpoints.devices)
        if (device.id[0] && std::wcscmp(device.id, id) == 0) return &device;
    return nullptr;
}

// The record ends in one volume for each channel; every channel follows the master.
struct VolumeRecord {
    // The Windows structure ends in a one-element channel array. The floats declared right after
    // it continue that array in memory, so this member must stay first and `moreChannels` must
    // follow it directly.
    AUDIO_VOLUME_NOTIFICATION_DATA data;
    float moreChannels[testChannels - 1];

    explicit VolumeRecord(const TestDevice& device) : data{}, moreChannels{} {
        data.guidEventContext = device.context;
        data.bMuted = device.muted;
        data.fMasterVolume = device.scalar;
        data.nChannels = testChannels;
        data.afChannelVolumes[0] = device.scalar;
        for (float& channel : moreChannels) channel = device.scalar;
    }
};

}  // namespace

Notifier& Notifier::Instance() {
    // Never destroyed: the thread may still run while the process ends.
    static Notifier* const notifier = new Notifier;
    return *notifier;
}

// Under mutex_.
void Notifier::StartListening() {
    // A set event handle marks the listener as started, so later registrations return here.
    if (wake_) return;
    const DWORD self = GetCurrentProcessId();
    // Created before the process is entered as a listener, so there is an event to signal from
    // then on. It resets itself when a wait ends, and a signal sent before the thread waits stays
    // pending.
    wake_ = CreateEventW(nullptr, FALSE, FALSE, WakeEventName(self).c_str());
    {
        LockedEndpoints locked;
        locked.Listen(self);
    }
    // Closing the handle does not end the thread. Its id stays in `thread_`, by which
    // WaitUntilNotCalling recognises calls made from within a callback.
    CloseHandle(CreateThread(nullptr, 0, &Notifier::Listen, this, 0, &thread_));
}

DWORD WINAPI Notifier::Listen(void* context) {
    auto* notifier = static_cast<Notifier*>(context);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    for (;;) {
        WaitForSingleObject(notifier->wake_, INFINITE);
        // Taken after the wake and before mutex_ is locked. Signals that arrive during a delivery
        // merge into one further wake, which is enough because the next snapshot holds their
        // combined result.
        const auto now = std::make_unique<TestEndpoints>(SnapshotEndpoints());
        notifier->Deliver(*now);
    }
}

void Notifier::AddVolumeCallback(const std::wstring& deviceId, IAudioEndpointVolumeCallback* callback) {
    // The change counter is read before the watch is added. A change in between leaves the counter
    // different from `seen`, so the next wake reports it. The block releases the shared lock
    // before mutex_ is taken, which avoids the reverse of StartListening's lock order. An absent
    // device starts from 0.
    LONG seen = 0;
    {
        LockedEndpoints locked;
        if (const TestDevice* device = locked.Find(deviceId.c_str())) seen = device->volumeChanged;
    }
    const std::lock_guard<std::mutex> lock(mutex_);
    StartListening();
    volumeWatches_.push_back({deviceId, callback, seen});
}

void Notifier::AddClient(IMMNotificationClient* client) {
    // This snapshot is the client's baseline: devices already present are not announced as added,
    // and changes made after it show up as differences on a later wake.
    auto seen = std::make_shared<TestEndpoints>(SnapshotEndpoints());
    const std::lock_guard<std::mutex> lock(mutex_);
    StartListening();
    clientWatches_.push_back({client, std::move(seen)});
}

HRESULT Notifier::RemoveVolumeCallback(IAudioEndpointVolumeCallback* callback) {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto found = std::find_if(volumeWatches_.begin(), volumeWatches_.end(),
                                    [&](const VolumeWatch& watch) { return watch.callback.Get() == callback; });
    if (found == volumeWatches_.end()) return E_INVALIDARG;
    // Keeps a reference after the entry is erased, so the pointer compared during the wait stays
    // valid.
    const ComPtr<IAudioEndpointVolumeCallback> held = std::move(found->callback);
    volumeWatches_.erase(found);
    // The entry is erased before the wait. The wait releases mutex_, and a call about to start in
    // that time finds the callback unregistered in CallIfRegistered. With a callback registered
    // twice, one removal takes out one entry and the other keeps receiving calls.
    WaitUntilNotCalling(lock, held.Get());
    return S_OK;
}

HRESULT Notifier::RemoveClient(IMMNotificationClient* client) {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto found = std::find_if(clientWatches_.begin(), clientWatches_.end(),
                                    [&](const ClientWatch& watch) { return watch.client.Get() == client; });
    if (found == clientWatches_.end()) return E_INVALIDARG;
    const ComPtr<IMMNotificationClient> held = std::move(found->client);
    clientWatches_.erase(found);
    WaitUntilNotCalling(lock, held.Get());
    return S_OK;
}

// A callback that unregisters itself while it is called does not wait for itself.
void Notifier::WaitUntilNotCalling(std::unique_lock<std::mutex>& lock, IUnknown* callback) {
    if (GetCurrentThreadId() == thread_) return;
    // Waits for this callback alone; a call to another one does not delay the removal. The wait
    // gives up mutex_, which the listening thread needs in order to clear `calling_`.
    callEnded_.wait(lock, [&] { return calling_ != callback; });
}

// Must be called with mutex_ held, since it walks both lists.
bool Notifier::Registered(IUnknown* callback) const {
    return std::any_of(volumeWatches_.begin(), volumeWatches_.end(),
                       [&](const VolumeWatch& watch) { return watch.callback.Get() == callback; }) ||
           std::any_of(clientWatches_.begin(), clientWatches_.end(),
                       [&](const ClientWatch& watch) { return watch.client.Get() == callback; });
}

template <class Call>
void Notifier::CallIfRegistered(IUnknown* callback, Call call) {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        // The check and the marking share one lock. A removal that came first prevents the call,
        // and one that comes later sees `calling_` set and waits for the call to end.
        if (!Registered(callback)) return;
        calling_ = callback;
    }
    call();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        calling_ = nullptr;
    }
    callEnded_.notify_all();
}

void Notifier::Deliver(const TestEndpoints& now) {
    struct DueVolume {
        // Holds its own reference, so a callback removed before its turn is still a valid pointer
        // to look up.
        ComPtr<IAudioEndpointVolumeCallback> callback;
        // Points into `now`, which outlives the delivery, and not into the shared state.
        const TestDevice* device;
    };
    struct DueClient {
        ComPtr<IMMNotificationClient> client;
        std::shared_ptr<TestEndpoints> before;
    };
    std::vector<DueVolume> dueVolumes;
    std::vector<DueClient> dueClients;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (VolumeWatch& watch : volumeWatches_) {
            const TestDevice* device = FindIn(now, watch.deviceId.c_str());
            // Compares change counters, not levels. If `seen` is 4 and the counter is now 7, the
            // three changes give one call with the snapshot's values, and `seen` becomes 7.
            if (!device || device->volumeChanged == watch.seen) continue;
            watch.seen = device->volumeChanged;
            dueVolumes.push_back({watch.callback, device});
        }
        for (ClientWatch& watch : clientWatches_) {
            // The old snapshot goes to the due call before the watch gets the new one. Clients are
            // listed on each wake, even after a mere volume change; DeliverDevices then finds no
            // difference and makes no call.
            dueClients.push_back({watch.client, watch.seen});
            watch.seen = std::make_shared<TestEndpoints>(now);
        }
    }
    for (const DueVolume& due : dueVolumes) {
        VolumeRecord record(*due.device);
        CallIfRegistered(due.callback.Get(), [&] { due.callback->OnNotify(&record.data); });
    }
    for (const DueClient& due : dueClients)
        CallIfRegistered(due.client.Get(), [&] { DeliverDevices(*due.client.Get(), *due.before, now); });
}

// Removals and state changes first, then additions, then new defaults, as
// the system tells of an output unplugged before it names the next default.
void Notifier::DeliverDevices(IMMNotificationClient& client, const TestEndpoints& before, const TestEndpoints& now) {
    // Matches devices by id, not by slot, so moving an entry to another slot is no change. A
    // device that went and came back between two snapshots is compared by its state alone.
    for (const TestDevice& old : before.devices) {
        if (!old.id[0]) continue;
        const TestDevice* current = FindIn(now, old.id);
        if (!current)
            client.OnDeviceRemoved(old.id);
        else if (current->state != old.state)
            client.OnDeviceStateChanged(old.id, current->state);
    }
    for (const TestDevice& added : now.devices)
        if (added.id[0] && !FindIn(before, added.id)) client.OnDeviceAdded(added.id);
    for (int role = 0; role < ERole_enum_count; ++role) {
        const wchar_t* id = now.defaultRender[role];
        // Roles are compared one by one, so a device that becomes the default for two roles gives
        // two calls. An empty id means the role has no default and is passed on as a null pointer.
        if (std::wcscmp(before.defaultRender[role], id) == 0) continue;
        client.OnDefaultDeviceChanged(eRender, static_cast<ERole>(role), id[0] ? id : nullptr);
    }
}
