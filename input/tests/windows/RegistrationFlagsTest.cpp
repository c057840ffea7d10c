// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/windows/RegistrationFlags.h"

#include <gtest/gtest.h>
#include <windows.h>

TEST(RegistrationFlagsTest, MapBothWays) {
    // The two sides number their bits differently: modifiers 5 is Ctrl (1) with Alt (4), while the
    // flags for the same pair are 2 and 1, together 3. A plain copy would pass the 0xF and 0 rows
    // but not this one.
    const struct {
        std::uint16_t modifiers;
        unsigned int flags;
    } cases[] = {
        {Modifiers::Ctrl, MOD_CONTROL}, {Modifiers::Win, MOD_WIN},     {Modifiers::Alt, MOD_ALT},
        {Modifiers::Shift, MOD_SHIFT},  {0xF, 0xF},                     {5, MOD_CONTROL | MOD_ALT},
        {0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.flags, RegistrationFlagsFromModifiers(Modifiers(c.modifiers))) << c.modifiers;
        EXPECT_EQ(Modifiers(c.modifiers), ModifiersFromRegistrationFlags(c.flags)) << c.flags;
    }
    // Bits without a meaning are dropped in both directions.
    EXPECT_EQ(MOD_CONTROL, RegistrationFlagsFromModifiers(Modifiers(0xFFF1 & ~0xE)));
    // None of the four flag bits is set in 0x4000, so the set comes out empty.
    EXPECT_EQ(Modifiers(0), ModifiersFromRegistrationFlags(0x4000));
}
