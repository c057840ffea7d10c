// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "input/HotKey.h"
#include "input/HotKeyIds.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <array>
#include <functional>
#include <memory>

// The hot key of each command, behind stable per-id "Pressed" signals that
// survive replacing the hot key, plus the Shift variants of the increase and
// decrease keys that step the volume by 1 %. Lives on the GUI thread.
class HotKeyList {
public:
    SONARI_ERROR(HotKeyList, Error, Core::RuntimeError);
    SONARI_ERROR(HotKeyList, RegisterError, Error);
    SONARI_ERROR(HotKeyList, AssignError, Error);
    SONARI_ERROR(HotKeyList, FatalError, Core::FatalError);
    SONARI_ERROR(HotKeyList, ConnectError, ::ConnectError);

    using PressedHandler = std::function<void()>;

    HotKeyList() = default;
    HotKeyList(const HotKeyList&) = delete;
    HotKeyList& operator=(const HotKeyList&) = delete;

    // Registers a hot key for the id; false when the system refuses the
    // sequence (the id then has no hot key). Throws RegisterError or FatalError.
    bool Assign(HotKeyIds id, const KeySequence& sequence);
    // Installs an already registered hot key for the id. Throws AssignError.
    void Assign(HotKeyIds id, const std::shared_ptr<HotKey>& hotKey);

    // The id's hot key, or empty when it has none.
    std::shared_ptr<HotKey> GetHotKey(HotKeyIds id) const;

    boost::signals2::connection ConnectPressed(HotKeyIds id, const PressedHandler& handler);
    boost::signals2::connection ConnectSmoothIncVolumePressed(const PressedHandler& handler);
    boost::signals2::connection ConnectSmoothDecVolumePressed(const PressedHandler& handler);

    // The translated description of the id's command.
    static wxString GetDescription(HotKeyIds id);

    // A press of the id's command that came another way than its hot key
    // (a shortcut the desktop bound); runs its "Pressed" handlers.
    void ReportPressed(HotKeyIds id);

private:
    using Signal = boost::signals2::signal<void()>;

    // A hot key in a slot, with its connection to the slot's signal, so that a
    // replaced hot key that someone else still holds no longer drives the id.
    struct Slot {
        std::shared_ptr<HotKey> hotKey;
        boost::signals2::scoped_connection connection;
    };

    // For ids 0 and 1: registers the sequence with Shift added for the smooth step.
    void AssignSmoothVariant(HotKeyIds id, const KeySequence& sequence);

    Signal smoothIncVolumePressed_;
    Signal smoothDecVolumePressed_;
    std::array<Slot, HotKeyCount> hotKeys_;
    std::array<Signal, HotKeyCount> pressed_;
    Slot smoothIncVolumeKey_;
    Slot smoothDecVolumeKey_;
};
