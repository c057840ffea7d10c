// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <mmdeviceapi.h>
#include <windows.h>

#include <string>

// The test endpoint's devices, shared by every process that loads the test
// server or runs its control program: a file mapping beside the server, so
// the state outlives the processes between the steps of a test, a named
// mutex around every access, and a wake-up event for each process that has
// notifications registered.

constexpr int maxTestDevices = 8;
constexpr int maxTestListeners = 16;
constexpr int testIdLength = 80;
constexpr UINT testChannels = 2;

struct TestDevice {
    wchar_t id[testIdLength];  // empty: the slot is free
    wchar_t name[testIdLength];
    EDataFlow flow;
    DWORD state;  // DEVICE_STATE_*
    float scalar;
    BOOL muted;
    // The event context of the last change of level or mute, and the
    // generation it made.
    GUID context;
    LONG volumeChanged;
};

struct TestEndpoints {
    DWORD layout;  // testLayout once initialised
    // The default render device of each role (eConsole, eMultimedia, eCommunications); empty for none.
    wchar_t defaultRender[ERole_enum_count][testIdLength];
    TestDevice devices[maxTestDevices];
    // Process ids of the processes that listen for changes.
    DWORD listeners[maxTestListeners];
    // Counts every change of a level or mute, across resets.
    LONG generation;
    // How often a policy-configuration object made a device a default.
    LONG defaultsSet;
};

// The mapped state, locked while it lives. Every change wakes the listeners
// when the lock goes.
class LockedEndpoints {
public:
    LockedEndpoints();
    ~LockedEndpoints();
    LockedEndpoints(const LockedEndpoints&) = delete;
    LockedEndpoints& operator=(const LockedEndpoints&) = delete;

    TestEndpoints* operator->() const noexcept { return state_; }
    TestEndpoints& operator*() const noexcept { return *state_; }

    // Nothing when there is no device with this id.
    TestDevice* Find(const wchar_t* id) const noexcept;
    // The device a render role's default names, when it is there and active.
    TestDevice* DefaultRender(ERole role) const noexcept;
    // The first active device of `flow`, in slot order.
    TestDevice* FirstActive(EDataFlow flow) const noexcept;
    // Every render role whose default is gone or inactive gets the first
    // active render device, or none, as the system picks another output.
    void PickMissingDefaults() noexcept;

    // The devices a fresh system has: two outputs, the first the default of
    // every role, and one input, all at half level and unmuted.
    void Reset() noexcept;

    // A device's level or mute changed: listeners notify its callbacks.
    void VolumeChanged(TestDevice& device, const GUID* context) noexcept;
    void MarkChanged() noexcept { changed_ = true; }
    void Listen(DWORD processId) noexcept;
    void StopListening(DWORD processId) noexcept;

private:
    HANDLE mutex_;
    TestEndpoints* state_;
    bool changed_ = false;
};

// The name of the event that wakes a listening process.
std::wstring WakeEventName(DWORD processId);

// Copies of what listeners compare between wake-ups.
TestEndpoints SnapshotEndpoints();

void CopyId(wchar_t (&to)[testIdLength], const wchar_t* from) noexcept;
