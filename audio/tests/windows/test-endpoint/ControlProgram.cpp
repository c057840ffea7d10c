// SPDX-License-Identifier: GPL-3.0-or-later
// sonari-test-endpoint: installs the test audio endpoint in the Wine prefix
// and plays the other clients and the system around it. DEVICE is a
// device's id, its position in `list` (1, 2, ...) or `default`, the render
// default of the console role.
//
//   install                  the server stands in for the system's; the devices as on a fresh system
//   uninstall                the earlier registrations back
//   reset                    the devices as on a fresh system
//   list                     one line per device: id, flow, state, level, muted, name
//   level DEVICE             its level in percent, rounded half up
//   muted DEVICE             1 when muted, else 0
//   set-level DEVICE PERCENT another client's change
//   set-mute DEVICE 0|1      another client's change
//   set-default DEVICE       made the render default of every role, as the system's settings do
//   add ID NAME render|capture   a device plugged in
//   unplug DEVICE            a device left unplugged; the defaults it held move to the first active output
//   remove DEVICE            a device gone altogether; likewise
//   listening                how many processes have notifications registered
//   defaults-set             how often a policy-configuration object made a device a default
//
// Exit status 0 on success, 1 on a refused command, 2 on a usage error.
#include "audio/tests/windows/test-endpoint/Registration.h"
#include "audio/tests/windows/test-endpoint/SharedEndpoints.h"

#include <shellapi.h>
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The context the other client's changes carry, so that they differ from the program's own.
const GUID otherClient = {0x5d1c7e10, 0x0100, 0x4a53, {0x9e, 0x61, 0x6f, 0x74, 0x68, 0x65, 0x72, 0x21}};

std::wstring ThisFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

int Refused(const std::wstring& why) {
    std::fwprintf(stderr, L"sonari-test-endpoint: %ls\n", why.c_str());
    return 1;
}

int Usage() {
    std::fwprintf(stderr, L"usage: sonari-test-endpoint install|uninstall|reset|list|level|muted|set-level|set-mute|"
                          L"set-default|add|unplug|remove|listening|defaults-set [ARG...]\n");
    return 2;
}

TestDevice* FindDevice(LockedEndpoints& locked, const std::wstring& name) {
    if (name == L"default") return locked.DefaultRender(eConsole);
    if (TestDevice* device = locked.Find(name.c_str())) return device;
    const int position = _wtoi(name.c_str());
    int seen = 0;
    for (TestDevice& device : locked->devices)
        if (device.id[0] && ++seen == position) return &device;
    return nullptr;
}

unsigned Percent(float scalar) { return static_cast<unsigned>(std::floor(scalar * 100.0f + 0.5f)); }

int List(LockedEndpoints& locked) {
    for (const TestDevice& device : locked->devices) {
        if (!device.id[0]) continue;
        const bool isDefault = locked.DefaultRender(eConsole) == &device;
        std::wprintf(L"%ls\t%ls\t%ls\t%u\t%d\t%ls%ls\n", device.id, device.flow == eRender ? L"render" : L"capture",
                     device.state == DEVICE_STATE_ACTIVE ? L"active" : L"inactive", Percent(device.scalar),
                     device.muted ? 1 : 0, device.name, isDefault ? L"\tdefault" : L"");
    }
    return 0;
}

int Run(const std::vector<std::wstring>& arguments) {
    if (arguments.empty()) return Usage();
    const std::wstring& command = arguments[0];
    const std::size_t count = arguments.size() - 1;
    if (command == L"install" && count == 0) {
        const std::wstring failure = InstallServer(ThisFolder() + L"sonari-test-endpoint.dll");
        if (!failure.empty()) return Refused(failure);
        LockedEndpoints{}.Reset();
        return 0;
    }
    if (command == L"uninstall" && count == 0) {
        const std::wstring failure = RemoveServer();
        return failure.empty() ? 0 : Refused(failure);
    }
    LockedEndpoints locked;
    if (command == L"reset" && count == 0) {
        locked.Reset();
        return 0;
    }
    if (command == L"list" && count == 0) return List(locked);
    if (command == L"listening" && count == 0) {
        int listening = 0;
        for (const DWORD process : locked->listeners) {
            HANDLE wake = process ? OpenEventW(SYNCHRONIZE, FALSE, WakeEventName(process).c_str()) : nullptr;
            if (!wake) continue;
            ++listening;
            CloseHandle(wake);
        }
        std::wprintf(L"%d\n", listening);
        return 0;
    }
    if (command == L"defaults-set" && count == 0) {
        std::wprintf(L"%ld\n", locked->defaultsSet);
        return 0;
    }
    if (command == L"add" && count == 3) {
        if (locked.Find(arguments[1].c_str())) return Refused(L"there is a device with this id already");
        if (arguments[3] != L"render" && arguments[3] != L"capture") return Usage();
        for (TestDevice& device : locked->devices) {
            if (device.id[0]) continue;
            device = TestDevice{};
            CopyId(device.id, arguments[1].c_str());
            CopyId(device.name, arguments[2].c_str());
            device.flow = arguments[3] == L"render" ? eRender : eCapture;
            device.state = DEVICE_STATE_ACTIVE;
            device.scalar = 0.5f;
            device.volumeChanged = ++locked->generation;
            locked.PickMissingDefaults();
            return 0;
        }
        return Refused(L"there is no room for another device");
    }
    if (count < 1) return Usage();
    TestDevice* device = FindDevice(locked, arguments[1]);
    if (!device) return Refused(L"no such device: " + arguments[1]);
    if (command == L"level" && count == 1) {
        std::wprintf(L"%u\n", Percent(device->scalar));
        return 0;
    }
    if (command == L"muted" && count == 1) {
        std::wprintf(L"%d\n", device->muted ? 1 : 0);
        return 0;
    }
    if (command == L"set-level" && count == 2) {
        const int percent = _wtoi(arguments[2].c_str());
        if (percent < 0 || percent > 100) return Usage();
        device->scalar = static_cast<float>(percent) / 100.0f;
        locked.VolumeChanged(*device, &otherClient);
        return 0;
    }
    if (command == L"set-mute" && count == 2) {
        device->muted = arguments[2] == L"1" ? TRUE : FALSE;
        locked.VolumeChanged(*device, &otherClient);
        return 0;
    }
    if (command == L"set-default" && count == 1) {
        if (device->flow != eRender || device->state != DEVICE_STATE_ACTIVE)
            return Refused(L"only an active output can be the default");
        for (auto& role : locked->defaultRender) CopyId(role, device->id);
        locked.MarkChanged();
        return 0;
    }
    if (command == L"unplug" && count == 1) {
        device->state = DEVICE_STATE_UNPLUGGED;
        locked.PickMissingDefaults();
        return 0;
    }
    if (command == L"remove" && count == 1) {
        *device = TestDevice{};
        locked.PickMissingDefaults();
        return 0;
    }
    return Usage();
}

}  // namespace

int main() {
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> arguments;
    for (int i = 1; i < count; ++i) arguments.emplace_back(words[i]);
    LocalFree(words);
    try {
        const int status = Run(arguments);
        std::fflush(stdout);
        return status;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sonari-test-endpoint: %s\n", error.what());
        return 1;
    }
}
