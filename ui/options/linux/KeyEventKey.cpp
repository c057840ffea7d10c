// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/KeyEventKey.h"

#include "input/NativeKeys.h"

#include <gdk/gdk.h>
#include <wx/event.h>

#include <X11/X.h>
#include <X11/keysym.h>

namespace {

std::uint16_t CodeOf(KeySym symbol) { return VirtualKeyOfSymbol(symbol).Code(); }

// The symbol at a level of the key's first group, as the keyboard map has it.
KeySym SymbolAtLevel(guint keycode, int level) {
    GdkKeymapKey key{keycode, 0, level};
    return gdk_keymap_lookup_key(gdk_keymap_get_for_display(gdk_display_get_default()), &key);
}

bool IsKeypad(KeySym symbol) { return symbol >= XK_KP_Space && symbol <= XK_KP_9; }

}  // namespace

VirtualKey VirtualKeyOf(const wxKeyEvent& event) {
    const KeySym symbol = event.GetRawKeyCode();  // the GDK key value, an X key symbol
    const guint keycode = event.GetRawKeyFlags();  // the hardware key code
    // Keypad keys without Num Lock give navigation symbols; the key is still the keypad's.
    if (IsKeypad(symbol)) {
        if (const std::uint16_t code = CodeOf(SymbolAtLevel(keycode, 1)); code >= 0x60 && code <= 0x6F) {
            return VirtualKey(code);
        }
    }
    // Shifted symbols ("!" for 1, Meta for Alt after Shift) fall back to the key's plain symbol.
    std::uint16_t code = CodeOf(symbol);
    if (!code) code = CodeOf(SymbolAtLevel(keycode, 0));
    return VirtualKey(code);
}
