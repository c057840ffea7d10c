// SPDX-License-Identifier: GPL-3.0-or-later
// Google Test first: X11 headers define macros (None) that clash with it.
#include <gtest/gtest.h>

#include "input/linux/KeySymbols.h"

#include <X11/XF86keysym.h>
#include <X11/keysym.h>

#include <set>

namespace {

TEST(KeySymbolsTest, EveryNamedKeyThatXHasGetsASymbol) {
    // Named keys with no X counterpart: the mouse buttons, the old Print key,
    // IME Process and OEM Clear (Clear itself is 0x0C).
    const std::set<unsigned int> absent{0x01, 0x02, 0x04, 0x2A, 0xE5, 0xFE};
    for (unsigned int code = 0; code <= 0x100; ++code) {
        const VirtualKey key(static_cast<std::uint16_t>(code));
        const bool named = key.ToString() != "Unknown Key";
        EXPECT_EQ(named && !absent.contains(code), KeySymbolOf(key) != NoSymbol) << std::hex << code;
    }
}

TEST(KeySymbolsTest, KeypadKeysStayKeypadKeys) {
    const std::pair<std::uint16_t, KeySym> cases[] = {
        {0x60, XK_KP_0},        {0x69, XK_KP_9},         {0x30, XK_0},           {0x39, XK_9},
        {0x6B, XK_KP_Add},      {0x6D, XK_KP_Subtract},  {0xBB, XK_equal},       {0xBD, XK_minus},
        {0x6A, XK_KP_Multiply}, {0x6E, XK_KP_Decimal},   {0x6F, XK_KP_Divide},   {0x41, XK_a},
        {0x5A, XK_z},           {0x70, XK_F1},           {0x87, XK_F24},         {0x2C, XK_Print},
        {0x24, XK_Home},        {0xAC, XF86XK_HomePage}, {0xAD, XF86XK_AudioMute}, {0x5B, XK_Super_L},
    };
    for (const auto& [code, symbol] : cases) EXPECT_EQ(symbol, KeySymbolOf(VirtualKey(code))) << std::hex << code;
}

}  // namespace
