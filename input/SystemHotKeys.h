// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "input/KeySequence.h"

#include <boost/signals2/connection.hpp>

#include <functional>

// Platform seam of HotKey: system-wide registration of a key sequence, and
// the report that a registered combination was pressed. Runs on the GUI
// thread only.
class SystemHotKeys {
public:
    // No system-wide hot keys can be had at all (no display, for example).
    SONARI_ERROR(SystemHotKeys, UnavailableError, Core::RuntimeError);

    using PressedHandler = std::function<void(const KeySequence&)>;

    // Throws the system's own error (a Core::Error) when it refuses the
    // combination: held by another program, already registered by this one, or
    // a key the system cannot register. Throws UnavailableError, with the
    // cause, when the facility itself is missing.
    static void Register(int id, const KeySequence& sequence);
    static void Unregister(int id) noexcept;

    // The platform calls this from the GUI thread's event loop whenever a
    // registered combination is pressed; handlers may open modal loops. A
    // handler's failure is logged and the others still run.
    static void ReportPressed(const KeySequence& sequence) noexcept;
    // Handlers run in connection order for every press, whatever its sequence.
    static boost::signals2::connection ConnectPressed(const PressedHandler& handler);
};
