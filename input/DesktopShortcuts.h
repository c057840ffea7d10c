// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/HotKeyIds.h"
#include "input/KeySequence.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Shortcuts a desktop binds on the program's behalf, where the session keeps
// global keys from the program's own registrations: in a Wayland session
// with the desktop portal's GlobalShortcuts, one shortcut per hot-key command,
// each asked for with its configured key sequence. The desktop may bind
// other keys or none; its presses are reported by command on the GUI thread,
// whatever window has the focus. When the desktop's service goes away the
// shortcuts are out of use until it comes back, and then asked for again.
// Elsewhere it does nothing: the hot keys are the system's own.
class DesktopShortcuts {
public:
    using PressedHandler = std::function<void(HotKeyIds id)>;
    // The commands the desktop left without a key, in id order.
    using UnboundHandler = std::function<void(const std::vector<HotKeyIds>& unbound)>;
    // Per command, what the desktop bound: nothing when it left the command
    // unbound, else the key in the desktop's own words ("Ctrl+Alt++"), which
    // is empty when the desktop does not say.
    using Triggers = std::array<std::optional<std::string>, HotKeyCount>;

    // `unbound` runs on the GUI thread after each answer to Bind that leaves
    // commands without a key.
    explicit DesktopShortcuts(PressedHandler pressed, UnboundHandler unbound = {});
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
    // What the desktop binds now, kept current as the user changes it in the
    // desktop's settings; every command unbound while none is in use.
    static Triggers BoundTriggers();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// What to show for each command's desktop shortcut: the desktop's words for
// the key, the key asked for where the desktop does not say, "" where it left
// the command unbound.
std::array<wxString, HotKeyCount> DesktopKeyTexts(const DesktopShortcuts::Triggers& bound,
                                                  const std::array<KeySequence, HotKeyCount>& asked);
