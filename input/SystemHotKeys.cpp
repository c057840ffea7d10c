// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/SystemHotKeys.h"

#include "core/Log.h"

#include <boost/signals2/signal.hpp>

namespace {

using PressedSignal = boost::signals2::signal<void(const KeySequence&)>;

// Built on first use, so a caller never meets an unconstructed signal, whatever the order of
// static initialisation.
PressedSignal& Pressed() {
    static PressedSignal signal;
    return signal;
}

}  // namespace

void SystemHotKeys::ReportPressed(const KeySequence& sequence) noexcept {
    // An exception leaving this noexcept function would end the process.
    try {
        Pressed()(sequence);
    } catch (...) {
        // Only the signal library itself can get here; the handlers are guarded.
        Core::LogCurrentException("reporting a hot key failed");
    }
}

boost::signals2::connection SystemHotKeys::ConnectPressed(const PressedHandler& handler) {
    // Each slot keeps its own copy of the handler and catches inside the call, so a throw cannot
    // stop the signal's remaining slots.
    return Pressed().connect([handler](const KeySequence& sequence) {
        try {
            handler(sequence);
        } catch (...) {
            Core::LogCurrentException("a hot key's handler failed");
        }
    });
}
