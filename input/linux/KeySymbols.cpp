// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/linux/KeySymbols.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#define XK_3270
#include <X11/keysymdef.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Every named key that X has a symbol for. Digits, letters, the keypad digits
// and F1 to F24 are ranges handled below. Keys without an X counterpart (the
// mouse buttons, the old Print key 0x2A, IME Process, OEM Clear) are absent.
constexpr std::pair<std::uint16_t, KeySym> Table[] = {
    {0x03, XK_Cancel},
    {0x08, XK_BackSpace},
    {0x09, XK_Tab},
    {0x0C, XK_Clear},
    {0x0D, XK_Return},
    {0x10, XK_Shift_L},
    {0x11, XK_Control_L},
    {0x12, XK_Alt_L},
    {0x13, XK_Pause},
    {0x14, XK_Caps_Lock},
    {0x1B, XK_Escape},
    {0x20, XK_space},
    {0x21, XK_Prior},
    {0x22, XK_Next},
    {0x23, XK_End},
    {0x24, XK_Home},
    {0x25, XK_Left},
    {0x26, XK_Up},
    {0x27, XK_Right},
    {0x28, XK_Down},
    {0x29, XK_Select},
    {0x2B, XK_Execute},
    {0x2C, XK_Print},
    {0x2D, XK_Insert},
    {0x2E, XK_Delete},
    {0x2F, XK_Help},
    {0x5B, XK_Super_L},
    {0x5C, XK_Super_R},
    {0x5D, XK_Menu},
    {0x5F, XF86XK_Sleep},
    {0x6A, XK_KP_Multiply},
    {0x6B, XK_KP_Add},
    {0x6C, XK_KP_Separator},
    {0x6D, XK_KP_Subtract},
    {0x6E, XK_KP_Decimal},
    {0x6F, XK_KP_Divide},
    {0x90, XK_Num_Lock},
    {0x91, XK_Scroll_Lock},
    {0xA0, XK_Shift_L},
    {0xA1, XK_Shift_R},
    {0xA2, XK_Control_L},
    {0xA3, XK_Control_R},
    {0xA4, XK_Alt_L},
    {0xA5, XK_Alt_R},
    {0xA6, XF86XK_Back},
    {0xA7, XF86XK_Forward},
    {0xA8, XF86XK_Refresh},
    {0xA9, XF86XK_Stop},
    {0xAA, XF86XK_Search},
    {0xAB, XF86XK_Favorites},
    {0xAC, XF86XK_HomePage},
    {0xAD, XF86XK_AudioMute},
    {0xAE, XF86XK_AudioLowerVolume},
    {0xAF, XF86XK_AudioRaiseVolume},
    {0xB0, XF86XK_AudioNext},
    {0xB1, XF86XK_AudioPrev},
    {0xB2, XF86XK_AudioStop},
    {0xB3, XF86XK_AudioPlay},
    {0xB4, XF86XK_Mail},
    {0xB5, XF86XK_AudioMedia},
    {0xB6, XF86XK_MyComputer},
    {0xB7, XF86XK_Calculator},
    {0xBA, XK_semicolon},
    {0xBB, XK_equal},
    {0xBC, XK_comma},
    {0xBD, XK_minus},
    {0xBE, XK_period},
    {0xBF, XK_slash},
    {0xC0, XK_grave},
    {0xDB, XK_bracketleft},
    {0xDC, XK_backslash},
    {0xDD, XK_bracketright},
    {0xDE, XK_apostrophe},
    {0xF6, XK_3270_Attn},
    {0xF7, XK_3270_CursorSelect},
    {0xF8, XK_3270_ExSelect},
    {0xF9, XK_3270_EraseEOF},
    {0xFA, XK_3270_Play},
    {0xFB, XF86XK_ZoomIn},
    {0xFD, XK_3270_PA1},
};

// KeySymbolOf searches the table by bisection, which needs ascending codes; an entry added out of
// place stops the build here.
static_assert(std::ranges::is_sorted(Table, {}, &std::pair<std::uint16_t, KeySym>::first));

}  // namespace

// Tries the four contiguous ranges first, then the table. The result cannot always be turned back
// into the same key: 0x10 and 0xA0 both give XK_Shift_L.
KeySym KeySymbolOf(VirtualKey key) noexcept {
    const std::uint16_t code = key.Code();
    if (code >= 0x30 && code <= 0x39) return XK_0 + (code - 0x30);
    // Letters map to the lower-case symbols: 0x43 gives XK_a + 2, which is XK_c.
    if (code >= 0x41 && code <= 0x5A) return XK_a + (code - 0x41);
    // Ends at 0x69; the keypad operators from 0x6A on are table entries.
    if (code >= 0x60 && code <= 0x69) return XK_KP_0 + (code - 0x60);
    // The last code, 0x87, gives XK_F1 + 23, which is XK_F24.
    if (code >= 0x70 && code <= 0x87) return XK_F1 + (code - 0x70);
    // Finds the first entry whose code is not below the one sought, which need not be an exact
    // match.
    const auto found = std::ranges::lower_bound(Table, code, {}, &std::pair<std::uint16_t, KeySym>::first);
    // The end test must come first, because a code above the last entry, such as 0xFE, leaves
    // nothing to dereference. The comparison then rejects gaps: 0x2A lands on the entry for 0x2B
    // and yields NoSymbol, as does code 0, which lands on 0x03. TriggerOf turns NoSymbol into an
    // empty trigger, so no preferred keys are sent for that shortcut.
    return found != std::end(Table) && found->first == code ? found->second : NoSymbol;
}
