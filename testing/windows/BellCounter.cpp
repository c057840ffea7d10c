// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/BellCounter.h"

#include <windows.h>

#include <atomic>
#include <cstring>

// Windows tells other programs nothing when a beep sounds (and Wine rings the
// X server's bell, which a Windows program cannot watch). So the counter
// stands at the program's boundary instead: while it listens, the test
// program's import of MessageBeep leads here, each beep is counted, and the
// call goes on to the system as before.

namespace {

using MessageBeepFunction = BOOL(WINAPI*)(UINT);

std::atomic<int> beeps{0};
MessageBeepFunction systemMessageBeep = nullptr;

BOOL WINAPI CountedMessageBeep(UINT type) {
    ++beeps;
    return systemMessageBeep(type);
}

// The main module's import slot that holds `function` of `library`, or nullptr.
void** ImportSlot(const char* library, void* function) {
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!imports.VirtualAddress) return nullptr;
    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); entry->Name;
         ++entry) {
        if (_stricmp(reinterpret_cast<const char*>(base + entry->Name), library) != 0) continue;
        for (auto* slot = reinterpret_cast<void**>(base + entry->FirstThunk); *slot; ++slot) {
            if (*slot == function) return slot;
        }
    }
    return nullptr;
}

bool Redirect(void** slot, void* target) {
    DWORD protection = 0;
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection)) return false;
    *slot = target;
    VirtualProtect(slot, sizeof *slot, protection, &protection);
    FlushInstructionCache(GetCurrentProcess(), slot, sizeof *slot);
    return true;
}

}  // namespace

struct BellCounter::Connection {
    void** slot = nullptr;
    int taken = 0;
};

BellCounter::BellCounter() : connection_(std::make_unique<Connection>()) {
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    void* function = user32 ? reinterpret_cast<void*>(GetProcAddress(user32, "MessageBeep")) : nullptr;
    if (!function) return;
    systemMessageBeep = reinterpret_cast<MessageBeepFunction>(function);
    void** slot = ImportSlot("user32.dll", function);
    if (slot && Redirect(slot, reinterpret_cast<void*>(&CountedMessageBeep))) connection_->slot = slot;
    connection_->taken = beeps;
}

BellCounter::~BellCounter() {
    if (connection_->slot) Redirect(connection_->slot, reinterpret_cast<void*>(systemMessageBeep));
}

bool BellCounter::IsListening() const { return connection_->slot != nullptr; }

int BellCounter::Take() {
    const int now = beeps;
    const int since = now - connection_->taken;
    connection_->taken = now;
    return since;
}
