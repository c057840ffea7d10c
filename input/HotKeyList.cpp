// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/HotKeyList.h"

#include "core/Connect.h"

#include <stdexcept>

namespace {

// A new hot key for the sequence; empty when the system refuses it.
std::shared_ptr<HotKey> TryCreate(const KeySequence& sequence) {
    try {
        // Only a refusal becomes an empty result; FatalError and CreateError pass through to the
        // caller.
        return std::make_shared<HotKey>(sequence);
    } catch (const HotKey::RegisterError&) {
        return {};
    }
}

// Forwards a hot key's "Pressed" to a signal of the list.
boost::signals2::connection Forward(HotKey& hotKey, boost::signals2::signal<void()>& signal) {
    // The signal is captured by reference, so it must outlast any press this connection can still
    // carry. The list's signals are members of an object that cannot be copied, so their addresses
    // stay put.
    return hotKey.ConnectPressed([&signal] { signal(); });
}

}  // namespace

bool HotKeyList::Assign(HotKeyIds id, const KeySequence& sequence) {
    try {
        // Comes first so that an id out of range throws before anything is registered; a negative
        // id wraps to a huge index and is refused too.
        Slot& slot = hotKeys_.at(id);
        AssignSmoothVariant(id, sequence);
        std::shared_ptr<HotKey> hotKey = TryCreate(sequence);
        boost::signals2::connection connection;
        if (hotKey) connection = Forward(*hotKey, pressed_.at(id));
        // The slot changes only after creation and forwarding have succeeded, so an exception up
        // to here leaves the id's previous hot key in its slot. Assigning the scoped connection
        // disconnects that old key; after a refusal the new connection is empty and the slot ends
        // up cleared.
        slot.connection = connection;
        slot.hotKey = std::move(hotKey);
        return static_cast<bool>(slot.hotKey);
    } catch (const HotKey::FatalError&) {
        // Kept apart from the catch-all below, which would otherwise report a system without hot
        // keys as a mere RegisterError.
        FatalError error;
        Core::SetCauseFromCurrentException(error);
        error << KeySequenceInfo(sequence);
        throw error;
    } catch (...) {
        RegisterError error;
        Core::SetCauseFromCurrentException(error);
        error << KeySequenceInfo(sequence) << HotKeyIdInfo(id);
        throw error;
    }
}

void HotKeyList::Assign(HotKeyIds id, const std::shared_ptr<HotKey>& hotKey) {
    try {
        // Thrown inside the try block, so an empty pointer reaches the caller as AssignError with
        // this as its cause.
        if (!hotKey) throw std::invalid_argument("no hot key");
        Slot& slot = hotKeys_.at(id);
        AssignSmoothVariant(id, hotKey->GetKeySequence());
        boost::signals2::connection connection = Forward(*hotKey, pressed_.at(id));
        slot.connection = connection;
        slot.hotKey = hotKey;
    } catch (...) {
        AssignError error;
        Core::SetCauseFromCurrentException(error);
        error << HotKeyIdInfo(id);
        throw error;
    }
}

void HotKeyList::AssignSmoothVariant(HotKeyIds id, const KeySequence& sequence) {
    if (id != IncVolume && id != DecVolume) return;
    Slot& slot = id == IncVolume ? smoothIncVolumeKey_ : smoothDecVolumeKey_;
    Signal& signal = id == IncVolume ? smoothIncVolumePressed_ : smoothDecVolumePressed_;
    // For the default increase key the modifiers 5 | 8 give 13, so the variant is Ctrl + Alt +
    // Shift + Add.
    const KeySequence variant(Modifiers(sequence.modifiers.Value() | Modifiers::Shift), sequence.key);
    // A refused variant is silent: the smooth step is then unavailable.
    std::shared_ptr<HotKey> hotKey = TryCreate(variant);
    boost::signals2::connection connection;
    if (hotKey) connection = Forward(*hotKey, signal);
    // Replaced even when the variant was refused, so that the variant of the former sequence does
    // not go on stepping the volume.
    slot.connection = connection;
    slot.hotKey = std::move(hotKey);
}

std::shared_ptr<HotKey> HotKeyList::GetHotKey(HotKeyIds id) const {
    // One unsigned comparison covers negative ids as well as those past the end.
    const auto index = static_cast<std::size_t>(id);
    return index < HotKeyCount ? hotKeys_[index].hotKey : nullptr;
}

boost::signals2::connection HotKeyList::ConnectPressed(HotKeyIds id, const PressedHandler& handler) {
    try {
        return Core::ConnectSignal<ConnectError>(pressed_.at(id), handler, "Pressed");
    } catch (ConnectError& error) {
        // Adds the id to the error in flight and rethrows that same object, so the details it
        // already carries are kept.
        error << HotKeyIdInfo(id);
        throw;
    } catch (const std::out_of_range&) {
        // Here at() failed before ConnectSignal ran, so the signal name has to be attached by
        // hand.
        ConnectError error;
        Core::SetCauseFromStdException(error);
        error << SignalNameInfo("Pressed") << HotKeyIdInfo(id);
        throw error;
    }
}

boost::signals2::connection HotKeyList::ConnectSmoothIncVolumePressed(const PressedHandler& handler) {
    return Core::ConnectSignal<ConnectError>(smoothIncVolumePressed_, handler, "SmoothIncVolumePressed");
}

boost::signals2::connection HotKeyList::ConnectSmoothDecVolumePressed(const PressedHandler& handler) {
    return Core::ConnectSignal<ConnectError>(smoothDecVolumePressed_, handler, "SmoothDecVolumePressed");
}

wxString HotKeyList::GetDescription(HotKeyIds id) { return GetTranslatedHotKeyDescription(id); }

void HotKeyList::ReportPressed(HotKeyIds id) {
    // Fires the id's signal directly, so it works even when the slot holds no hot key. An id out
    // of range is ignored.
    if (static_cast<std::size_t>(id) < HotKeyCount) pressed_[id]();
}
