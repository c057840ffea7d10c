// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/KeySequence.h"

#include <wx/intl.h>
#include <wx/translation.h>

#include <array>
#include <exception>

namespace {

// Turns key sequences into readable text. KeySequence::ToString asks its modifiers and its key for
// their parts and joins them, and those two draw on lookup helpers over constant tables. Each
// ToString converts a failure into its own class's ConvertError with the value being converted
// attached, so a failure in one part becomes the cause of the sequence's error.
constexpr const char* ModifierNames[] = {"Ctrl", "Win", "Alt", "Shift"};
// Parallel to ModifierNames: entry i here is the bit for name i, so both arrays must change
// together. Their order is also the order of the names in the text.
constexpr std::uint16_t ModifierBits[] = {Modifiers::Ctrl, Modifiers::Win, Modifiers::Alt, Modifiers::Shift};
// Used between modifiers and again before the key, so the whole sequence reads evenly.
constexpr const char* Separator = " + ";

// Names of the keys that are neither digits nor letters, indexed by code; null for unnamed codes.
constexpr std::array<const char*, 256> MakeKeyNames() {
    // The empty braces set all 256 entries to null, which KeyName takes as the mark of an unnamed
    // code.
    std::array<const char*, 256> names{};
    struct Entry {
        std::uint16_t code;
        const char* name;
    };
    // Digits and letters are left out because KeyName answers for them before it looks here.
    constexpr Entry entries[] = {
        {0x01, wxTRANSLATE("Left Mouse Button")}, {0x02, wxTRANSLATE("Right Mouse Button")}, {0x03, "Cancel"}, {0x04, wxTRANSLATE("Midle Mouse Button")},
        {0x08, "Backspace"}, {0x09, "Tab"}, {0x0C, "Clear"}, {0x0D, "Enter"}, {0x10, "Shift"}, {0x11, "Ctrl"},
        {0x12, "Alt"}, {0x13, "Pause"}, {0x14, "Caps Lock"}, {0x1B, "Esc"}, {0x20, "Space"}, {0x21, "Page Up"},
        {0x22, "Page Down"}, {0x23, "End"}, {0x24, "Home"}, {0x25, "Left"}, {0x26, "Up"}, {0x27, "Right"},
        {0x28, "Down"}, {0x29, "Select"}, {0x2A, "Print"}, {0x2B, "Execute"}, {0x2C, "Print Screen"},
        {0x2D, "Insert"}, {0x2E, "Delete"}, {0x2F, "Help"}, {0x5B, "Left Windows"}, {0x5C, "Right Windows"},
        {0x5D, "Applications"}, {0x5F, "Sleep"}, {0x60, "Numpad 0"}, {0x61, "Numpad 1"}, {0x62, "Numpad 2"},
        {0x63, "Numpad 3"}, {0x64, "Numpad 4"}, {0x65, "Numpad 5"}, {0x66, "Numpad 6"}, {0x67, "Numpad 7"},
        {0x68, "Numpad 8"}, {0x69, "Numpad 9"}, {0x6A, "Multiply"}, {0x6B, "Add"}, {0x6C, "Separator"},
        {0x6D, "Subtract"}, {0x6E, "Decimal"}, {0x6F, "Divide"}, {0x70, "F1"}, {0x71, "F2"}, {0x72, "F3"},
        {0x73, "F4"}, {0x74, "F5"}, {0x75, "F6"}, {0x76, "F7"}, {0x77, "F8"}, {0x78, "F9"}, {0x79, "F10"},
        {0x7A, "F11"}, {0x7B, "F12"}, {0x7C, "F13"}, {0x7D, "F14"}, {0x7E, "F15"}, {0x7F, "F16"}, {0x80, "F17"},
        {0x81, "F18"}, {0x82, "F19"}, {0x83, "F20"}, {0x84, "F21"}, {0x85, "F22"}, {0x86, "F23"}, {0x87, "F24"},
        {0x90, "Num Lock"}, {0x91, "Scroll Lock"}, {0xA0, "Left Shift"}, {0xA1, "Right Shift"},
        {0xA2, "Left Control"}, {0xA3, "Right Control"}, {0xA4, "Left Menu"}, {0xA5, "Right Menu"},
        {0xA6, "Back"}, {0xA7, "Forward"}, {0xA8, "Refresh"}, {0xA9, "Stop"}, {0xAA, "Search"},
        {0xAB, "Favorites"}, {0xAC, "Home"}, {0xAD, "Volume Mute"}, {0xAE, "Volume Down"}, {0xAF, "Volume Up"},
        {0xB0, "Next Track"}, {0xB1, "Prev Track"}, {0xB2, "Stop"}, {0xB3, "Play/Pause"}, {0xB4, "Mail"},
        {0xB5, "Media Select"}, {0xB6, "App1"}, {0xB7, "App2"}, {0xBA, ");"}, {0xBB, "+"}, {0xBC, ","},
        {0xBD, "-"}, {0xBE, "."}, {0xBF, "/"}, {0xC0, "`"}, {0xDB, "["}, {0xDC, "\\"}, {0xDD, "]"}, {0xDE, "'"},
        {0xE5, "IME Process"}, {0xF6, "Attn"}, {0xF7, "CrSel"}, {0xF8, "ExSel"}, {0xF9, "Erase EOF"},
        {0xFA, "Play"}, {0xFB, "Zoom"}, {0xFD, "PA1"}, {0xFE, "Clear"},
    };
    // This runs during compilation, where a code of 256 or more would be an invalid array access
    // and stop the build. If a code were listed twice, the later name would win.
    for (const Entry& entry : entries) names[entry.code] = entry.name;
    return names;
}

constexpr std::array<const char*, 256> KeyNames = MakeKeyNames();

// These codes must match the entries marked with wxTRANSLATE above, since KeyName translates only
// the names accepted here.
bool IsMouseButton(std::uint16_t code) { return code == 0x01 || code == 0x02 || code == 0x04; }

wxString KeyName(std::uint16_t code) {
    // For digits and letters the key code equals the character code, so 0x4F is simply "O".
    if ((code >= 0x30 && code <= 0x39) || (code >= 0x41 && code <= 0x5A)) return wxString(wxUniChar(code));
    // Codes are 16 bits wide and can lie past the table; 0x100, for instance, takes the null
    // branch and is shown as unknown.
    const char* name = code < KeyNames.size() ? KeyNames[code] : nullptr;
    if (!name) return "Unknown Key";
    return IsMouseButton(code) ? wxGetTranslation(name) : wxString(name);
}

wxString ModifierNamesOf(std::uint16_t value) {
    wxString text;
    for (std::size_t i = 0; i < std::size(ModifierBits); ++i) {
        // Only the four listed bits are tested. The value 5 takes "Ctrl", skips Win, adds the
        // separator and "Alt", then skips Shift.
        if (!(value & ModifierBits[i])) continue;
        // The separator goes in only once a name is there, so the text neither starts nor ends
        // with one.
        if (!text.empty()) text += Separator;
        text += ModifierNames[i];
    }
    return text;
}

}  // namespace

wxString Modifiers::ToString() const {
    try {
        return ModifierNamesOf(value_);
    } catch (const std::exception&) {
        ConvertError error;
        Core::SetCauseFromStdException(error);
        error << ValueInfo(value_);
        throw error;
    }
}

wxString VirtualKey::ToString() const {
    try {
        return KeyName(code_);
    } catch (const std::exception&) {
        ConvertError error;
        Core::SetCauseFromStdException(error);
        error << CodeInfo(code_);
        throw error;
    }
}

wxString KeySequence::ToString() const {
    try {
        const wxString prefix = modifiers.ToString();
        // Testing the text instead of the value also covers modifiers that hold only bits without
        // a name: the key then stands alone, with no leading separator.
        return prefix.empty() ? key.ToString() : prefix + Separator + key.ToString();
    } catch (...) {
        // The failure may already be a ConvertError of either part; it is kept as the cause, while
        // both halves of the sequence are attached here.
        ConvertError error;
        Core::SetCauseFromCurrentException(error);
        error << ModifiersInfo(modifiers) << VirtualKeyInfo(key);
        throw error;
    }
}
