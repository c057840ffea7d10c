#pragma once

#include "core/Error.h"
#include "input/KeySequence.h"

// Platform seam of HotKey: system-wide registration of a key sequence. A
// press of a registered combination reaches the GUI thread as WM_HOTKEY with
// the registration id as first parameter and, as second, the registration
// flags in the low word and the key code in the high word. Runs on the GUI
// thread only.
class SystemHotKeys {
public:
    // No system-wide hot keys can be had at all (no display, for example).
    SONARI_ERROR(SystemHotKeys, UnavailableError, Core::RuntimeError);

    // Throws the system's own error (a Core::Error) when it refuses the
    // combination: held by another program, already registered by this one, or
    // a key the system cannot register. Throws UnavailableError, with the
    // cause, when the facility itself is missing.
    static void Register(int id, const KeySequence& sequence);
    static void Unregister(int id) noexcept;
};
