// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/SystemHotKeys.h"

#include "core/windows/WindowsError.h"
#include "core/windows/WindowsMessageMonitor.h"
#include "input/windows/RegistrationFlags.h"

#include <windows.h>

// Thread hot keys without a window: WM_HOTKEY arrives in the GUI thread's
// queue, where the message monitor sees it and reports the pressed sequence,
// named by the message's flags (low word) and key code (high word). The
// system refuses a combination that anyone, this program included, has
// registered.
namespace {

void ReportHotKeyMessages() {
    static const bool connected = [] {
        WindowsMessageMonitor::Instance().Connect(WM_HOTKEY, [](const MSG& message) {
            SystemHotKeys::ReportPressed(KeySequence(ModifiersFromRegistrationFlags(LOWORD(message.lParam)),
                                                     VirtualKey(HIWORD(message.lParam))));
        });
        return true;
    }();
    (void)connected;
}

}  // namespace

void SystemHotKeys::Register(int id, const KeySequence& sequence) {
    try {
        ReportHotKeyMessages();
    } catch (...) {
        UnavailableError error;
        Core::SetCauseFromCurrentException(error);
        throw error;
    }
    if (!RegisterHotKey(nullptr, id, RegistrationFlagsFromModifiers(sequence.modifiers), sequence.key.Code()))
        throw WinUtil::WindowsError();
}

void SystemHotKeys::Unregister(int id) noexcept { UnregisterHotKey(nullptr, id); }
