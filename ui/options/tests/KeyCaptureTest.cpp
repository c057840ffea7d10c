// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/KeyCapture.h"

#include <gtest/gtest.h>

namespace {

// Feeds key codes to a KeyCapture and checks what Press returns and which modifiers stay held. A
// modifier key adds to the held set and completes nothing, while another key gives a KeySequence
// made of itself and the modifiers held at that moment. The held set lives on between calls, so
// the order of presses and releases decides each result.
TEST(KeyCaptureTest, ModifierKeysOfEitherSideOnlyChangeTheHeldSet) {
    struct Case {
        std::uint16_t key;
        std::uint16_t modifier;
    };
    for (const Case& c : {Case{0x10, Modifiers::Shift}, Case{0xA0, Modifiers::Shift}, Case{0xA1, Modifiers::Shift},
                          Case{0x11, Modifiers::Ctrl}, Case{0xA2, Modifiers::Ctrl}, Case{0xA3, Modifiers::Ctrl},
                          Case{0x12, Modifiers::Alt}, Case{0xA4, Modifiers::Alt}, Case{0xA5, Modifiers::Alt},
                          Case{0x5B, Modifiers::Win}, Case{0x5C, Modifiers::Win}}) {
        // A new capture for each case, so that no modifier stays held from the case before.
        KeyCapture capture;
        EXPECT_FALSE(capture.Press(VirtualKey(c.key))) << c.key;
        EXPECT_EQ(Modifiers(c.modifier), capture.HeldModifiers()) << c.key;
        capture.Release(VirtualKey(c.key));
        EXPECT_EQ(Modifiers(), capture.HeldModifiers()) << c.key;
    }
}

TEST(KeyCaptureTest, AnyOtherKeyCompletesASequenceWithTheHeldModifiers) {
    KeyCapture capture;
    capture.Press(VirtualKey(0x11));
    capture.Press(VirtualKey(0x12));
    // Completing a sequence does not clear the held set, so the keys in the loop below still come
    // with Ctrl and Alt.
    EXPECT_EQ(KeySequence(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey('V')), capture.Press(VirtualKey('V')));
    // Keys usually taken by dialogs are captured like the rest.
    for (std::uint16_t key : {0x1B, 0x0D, 0x08, 0x20}) {
        EXPECT_EQ(KeySequence(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey(key)), capture.Press(VirtualKey(key)));
    }
    // Ctrl went down as 0x11 and goes up as 0xA2. Either code ends the same modifier, so Alt alone
    // is left for the last press.
    capture.Release(VirtualKey(0xA2));  // the right Ctrl key releases Ctrl too
    capture.Release(VirtualKey('V'));
    EXPECT_EQ(KeySequence(Modifiers(Modifiers::Alt), VirtualKey(0x70)), capture.Press(VirtualKey(0x70)));
}

TEST(KeyCaptureTest, AKeyWithoutModifiersIsASequenceOfItsOwn) {
    KeyCapture capture;
    EXPECT_EQ(KeySequence(Modifiers(), VirtualKey(0x7A)), capture.Press(VirtualKey(0x7A)));
    capture.Release(VirtualKey(0x10));  // releasing what was never held changes nothing
    EXPECT_EQ(Modifiers(), capture.HeldModifiers());
}

}  // namespace
