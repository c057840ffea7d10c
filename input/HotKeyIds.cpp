// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/HotKeyIds.h"

#include <wx/translation.h>

namespace {

// Marked for extraction; translated when shown.
constexpr const char* Descriptions[HotKeyCount] = {
    wxTRANSLATE("Increase volume"),
    wxTRANSLATE("Decrease volume"),
    wxTRANSLATE("Set volume to 10% of maximal level"),
    wxTRANSLATE("Set volume to 20% of maximal level"),
    wxTRANSLATE("Set volume to 30% of maximal level"),
    wxTRANSLATE("Set volume to 40% of maximal level"),
    wxTRANSLATE("Set volume to 50% of maximal level"),
    wxTRANSLATE("Set volume to 60% of maximal level"),
    wxTRANSLATE("Set volume to 70% of maximal level"),
    wxTRANSLATE("Set volume to 80% of maximal level"),
    wxTRANSLATE("Set volume to 90% of maximal level"),
    wxTRANSLATE("Set maximal volume level"),
    wxTRANSLATE("Mute sound"),
    wxTRANSLATE("Show Options dialog"),
    wxTRANSLATE("Exit"),
    wxTRANSLATE("Switch to the next output device"),
};

// Ctrl is 0x1 and Alt is 0x4, so the value is 5.
constexpr Modifiers CtrlAlt(Modifiers::Ctrl | Modifiers::Alt);

// An entry's position is its id, so the order must follow HotKeyIds: index 0 is IncVolume, index
// 11 is SetVolume100 with the 0 key, and index 15 is NextOutputDevice. A missing entry would still
// compile and leave a default-constructed sequence at the end of the table.
constexpr std::array<KeySequence, HotKeyCount> Defaults = {
    KeySequence(CtrlAlt, VirtualKey(0x6B)),  // Add
    KeySequence(CtrlAlt, VirtualKey(0x6D)),  // Subtract
    KeySequence(CtrlAlt, VirtualKey(0x31)),  // 1 ... 9, then 0 for 100 %
    KeySequence(CtrlAlt, VirtualKey(0x32)),
    KeySequence(CtrlAlt, VirtualKey(0x33)),
    KeySequence(CtrlAlt, VirtualKey(0x34)),
    KeySequence(CtrlAlt, VirtualKey(0x35)),
    KeySequence(CtrlAlt, VirtualKey(0x36)),
    KeySequence(CtrlAlt, VirtualKey(0x37)),
    KeySequence(CtrlAlt, VirtualKey(0x38)),
    KeySequence(CtrlAlt, VirtualKey(0x39)),
    KeySequence(CtrlAlt, VirtualKey(0x30)),
    KeySequence(CtrlAlt, VirtualKey(0x60)),  // Numpad 0
    KeySequence(CtrlAlt, VirtualKey(0x4F)),  // O
    KeySequence(CtrlAlt, VirtualKey(0x5A)),  // Z
    KeySequence(CtrlAlt, VirtualKey(0x6A)),  // Multiply, beside Add and Subtract
};

}  // namespace

const char* GetHotKeyDescription(HotKeyIds id) noexcept {
    // The unsigned conversion lets one comparison refuse both ends: -1 becomes the largest size_t
    // value and fails the test just as 16 does.
    const auto index = static_cast<std::size_t>(id);
    return index < HotKeyCount ? Descriptions[index] : nullptr;
}

wxString GetTranslatedHotKeyDescription(HotKeyIds id) {
    const char* description = GetHotKeyDescription(id);
    // The lookup happens on each call, so the text follows the catalogue in use at that moment. An
    // id out of range gives an empty string.
    return description ? wxGetTranslation(description) : wxString();
}

// The table has static storage, so the returned reference stays valid for the rest of the run.
const std::array<KeySequence, HotKeyCount>& GetDefaultHotKeys() noexcept { return Defaults; }
