// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/tests/windows/test-endpoint/SharedEndpoints.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <stdexcept>

namespace {

// Changes with the layout of TestEndpoints, so a stale file is set up anew.
constexpr DWORD testLayout = 0x53540000u | sizeof(TestEndpoints);

// The folder of the module this code is linked into: the server and the
// control program sit side by side.
std::wstring ModuleFolder() {
    HMODULE module = nullptr;
    // Asks by the address of a function in this code, as a null module name would give the program
    // that loaded the server. The reference count is left alone, so there is nothing to free.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ModuleFolder), &module);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    std::wstring folder = path;
    // Keeps the last separator, so a file name can be appended directly: C:\t\a.dll gives C:\t\.
    // With no separator, npos + 1 wraps to 0 and the folder is empty.
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

// Mapped once for the life of the process.
TestEndpoints* MappedEndpoints() {
    // The static's initialiser runs for one thread while others wait; if it throws, the next call
    // tries again.
    static TestEndpoints* const mapped = [] {
        const std::wstring path = ModuleFolder() + L"sonari-test-endpoint.state";
        HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("the test endpoint's state file cannot be opened");
        // Grows a new or shorter file to the full size. A new file carries no matching layout, so
        // the LockedEndpoints constructor sets it up.
        HANDLE mapping = CreateFileMappingW(file, nullptr, PAGE_READWRITE, 0, sizeof(TestEndpoints), nullptr);
        CloseHandle(file);
        if (!mapping) throw std::runtime_error("the test endpoint's state cannot be mapped");
        void* view = MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(TestEndpoints));
        // The view keeps the mapping and its file in use, so neither handle is needed any longer.
        CloseHandle(mapping);
        if (!view) throw std::runtime_error("the test endpoint's state cannot be mapped");
        return static_cast<TestEndpoints*>(view);
    }();
    return mapped;
}

HANDLE LockMutex() {
    // The name makes every process open the same mutex. It is created unowned; LockedEndpoints
    // takes it.
    static const HANDLE mutex = CreateMutexW(nullptr, FALSE, L"SonariTestEndpoint.Lock");
    return mutex;
}

void SetDevice(TestDevice& device, const wchar_t* id, const wchar_t* name, EDataFlow flow) {
    // Clears the whole slot first, which leaves it unmuted and with no event context.
    device = TestDevice{};
    CopyId(device.id, id);
    CopyId(device.name, name);
    device.flow = flow;
    device.state = DEVICE_STATE_ACTIVE;
    device.scalar = 0.5f;
}

}  // namespace

void CopyId(wchar_t (&to)[testIdLength], const wchar_t* from) noexcept {
    // Copies at most 79 characters. wcsncpy adds no terminator when the text fills that length, so
    // the last element is set by hand. A null `from` gives an empty id.
    std::wcsncpy(to, from ? from : L"", testIdLength - 1);
    to[testIdLength - 1] = L'\0';
}

std::wstring WakeEventName(DWORD processId) {
    return L"SonariTestEndpoint.Wake." + std::to_wstring(processId);
}

// The mapping is obtained before the wait, so if that throws, no mutex is left held.
LockedEndpoints::LockedEndpoints() : mutex_(LockMutex()), state_(MappedEndpoints()) {
    // A holder that died leaves the mutex abandoned; the state is whole, as
    // every change is a few plain stores.
    WaitForSingleObject(mutex_, INFINITE);
    // Done under the lock, so of several processes starting together only the first sets the state
    // up.
    if (state_->layout != testLayout) Reset();
}

// Wakes the listeners while still holding the mutex; a woken process that locks the state waits
// until the release below, and then sees the finished change.
LockedEndpoints::~LockedEndpoints() {
    if (changed_) {
        for (DWORD& listener : state_->listeners) {
            if (!listener) continue;
            HANDLE wake = OpenEventW(EVENT_MODIFY_STATE, FALSE, WakeEventName(listener).c_str());
            if (!wake) {
                listener = 0;  // the process has ended
                continue;
            }
            SetEvent(wake);
            CloseHandle(wake);
        }
    }
    ReleaseMutex(mutex_);
}

TestDevice* LockedEndpoints::Find(const wchar_t* id) const noexcept {
    // Free slots have an empty id, so an empty search would otherwise match one of them.
    if (!id || !*id) return nullptr;
    for (TestDevice& device : state_->devices)
        if (std::wcscmp(device.id, id) == 0) return &device;
    return nullptr;
}

TestDevice* LockedEndpoints::DefaultRender(ERole role) const noexcept {
    // `role` is used as an index unchecked and must lie below ERole_enum_count.
    TestDevice* device = Find(state_->defaultRender[role]);
    return device && device->state == DEVICE_STATE_ACTIVE ? device : nullptr;
}

TestDevice* LockedEndpoints::FirstActive(EDataFlow flow) const noexcept {
    for (TestDevice& device : state_->devices)
        if (device.id[0] && device.flow == flow && device.state == DEVICE_STATE_ACTIVE) return &device;
    return nullptr;
}

// Roles whose default still works keep it. After a Reset, making the speakers in slot 0 inactive
// moves all three roles to the headphones in slot 1. Listeners are woken even if no role moved.
void LockedEndpoints::PickMissingDefaults() noexcept {
    for (int role = 0; role < ERole_enum_count; ++role) {
        if (DefaultRender(static_cast<ERole>(role))) continue;
        const TestDevice* next = FirstActive(eRender);
        CopyId(state_->defaultRender[role], next ? next->id : L"");
    }
    changed_ = true;
}

void LockedEndpoints::Reset() noexcept {
    // Built aside and stored in one assignment, so every field not set here, such as
    // `defaultsSet`, returns to zero.
    TestEndpoints fresh{};
    fresh.layout = testLayout;
    SetDevice(fresh.devices[0], L"{0.0.0.00000000}.{5d1c7e10-0001-4a53-9e61-536f6e617269}", L"Speakers (Test Endpoint)",
              eRender);
    SetDevice(fresh.devices[1], L"{0.0.0.00000000}.{5d1c7e10-0002-4a53-9e61-536f6e617269}",
              L"Headphones (Test Endpoint)", eRender);
    SetDevice(fresh.devices[2], L"{0.0.1.00000000}.{5d1c7e10-0003-4a53-9e61-536f6e617269}",
              L"Microphone (Test Endpoint)", eCapture);
    for (auto& role : fresh.defaultRender) CopyId(role, fresh.devices[0].id);
    // The processes listening now go on listening.
    std::copy(std::begin(state_->listeners), std::end(state_->listeners), std::begin(fresh.listeners));
    // Under another layout those bytes need not be process ids, so none are kept.
    if (state_->layout != testLayout) std::fill(std::begin(fresh.listeners), std::end(fresh.listeners), 0);
    // Continues the count so that no device keeps its old `volumeChanged`: at generation 41, every
    // slot gets 42. A file of another layout starts at 1.
    fresh.generation = state_->layout == testLayout ? state_->generation + 1 : 1;
    for (TestDevice& device : fresh.devices) device.volumeChanged = fresh.generation;
    *state_ = fresh;
    changed_ = true;
}

// Only records the change; the caller stores the new level or mute itself, under the same lock.
void LockedEndpoints::VolumeChanged(TestDevice& device, const GUID* context) noexcept {
    device.context = context ? *context : GUID_NULL;
    device.volumeChanged = ++state_->generation;
    changed_ = true;
}

void LockedEndpoints::Listen(DWORD processId) noexcept {
    // The whole list is searched before a slot is taken, as ended processes leave gaps. With {0,
    // 7}, a single pass would enter 7 a second time in the first slot.
    for (DWORD& listener : state_->listeners)
        if (listener == processId) return;
    for (DWORD& listener : state_->listeners) {
        if (listener) continue;
        listener = processId;
        return;
    }
}

void LockedEndpoints::StopListening(DWORD processId) noexcept {
    for (DWORD& listener : state_->listeners)
        if (listener == processId) listener = 0;
}

TestEndpoints SnapshotEndpoints() {
    LockedEndpoints locked;
    // The copy is made before `locked` is destroyed, so it shows one consistent state.
    return *locked;
}
