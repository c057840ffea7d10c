// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/HotKeyIds.h"
#include "input/KeySequence.h"

#include <array>
#include <functional>
#include <memory>

// Shortcuts a desktop binds on the program's behalf, where the session keeps
// global keys from the program's own registrations: in a Wayland session
// with the desktop portal's GlobalShortcuts, one shortcut per hot-key command,
// each asked for with its configured key sequence. The desktop may bind
// other keys or none; its presses are reported by command on the GUI thread,
// whatever window has the focus. Elsewhere it does nothing: the hot keys are
// the system's own.
class DesktopShortcuts {
public:
    using PressedHandler = std::function<void(HotKeyIds id)>;

    explicit DesktopShortcuts(PressedHandler pressed);
    ~DesktopShortcuts();
    DesktopShortcuts(const DesktopShortcuts&) = delete;
    DesktopShortcuts& operator=(const DesktopShortcuts&) = delete;

    // Asks the desktop to bind the commands to these keys (again, after an
    // edit). Never fails: a desktop without the service, or one that refuses,
    // leaves the program's own hot keys as they are, and the log says why.
    void Bind(const std::array<KeySequence, HotKeyCount>& keys);
    // Whether the desktop has bound the shortcuts (the answer may come later than Bind).
    bool IsInUse() const noexcept;
    // Whether the desktop binds this program's shortcuts now, for the texts that say how the keys work.
    static bool AnyInUse() noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
