#include "input/SystemHotKeys.h"

#include "core/windows/WindowsError.h"

#include <windows.h>

// Thread hot keys without a window: WM_HOTKEY arrives in the GUI thread's
// queue, where the message monitor picks it up. The system refuses a
// combination that anyone, this program included, has registered.
void SystemHotKeys::Register(int id, const KeySequence& sequence) {
    if (!RegisterHotKey(nullptr, id, sequence.modifiers.ToRegistrationFlags(), sequence.key.Code()))
        throw WinUtil::WindowsError();
}

void SystemHotKeys::Unregister(int id) noexcept { UnregisterHotKey(nullptr, id); }
