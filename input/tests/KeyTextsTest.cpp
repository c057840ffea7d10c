// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/DesktopShortcuts.h"
#include "input/KeySequence.h"

#include <gtest/gtest.h>

namespace {

// Checks the texts made from keys, modifiers and whole sequences: numbers go in and the exact
// string must come out, with no X server involved. Modifier numbers are sums of bits, 1 for Ctrl,
// 2 for Win, 4 for Alt and 8 for Shift, so 5 reads as Ctrl + Alt. The desktop's own shortcut texts
// and the round trip through plain numbers are covered as well.
struct TextCase {
    std::uint16_t modifiers;
    std::uint16_t key;
    const char* text;
};

TEST(KeyTextsTest, KeySequencesReadAsTheUserSeesThem) {
    // Bits beyond the four known modifiers leave no trace, so 0x10 with Delete reads as Delete
    // alone. A key without a name still keeps its modifiers in front.
    const TextCase cases[] = {
        {5, 0x6B, "Ctrl + Alt + Add"},       {5, 0x31, "Ctrl + Alt + 1"},
        {0, 0x70, "F1"},                     {0, 0x87, "F24"},
        {15, 0x41, "Ctrl + Win + Alt + Shift + A"},
        {8, 0x5A, "Shift + Z"},              {0, 0x41, "A"},
        {0, 0x00, "Unknown Key"},            {0x10, 0x2E, "Delete"},
        {0, 0x24, "Home"},                   {0, 0xAC, "Home"},
        {0, 0xA9, "Stop"},                   {0, 0xB2, "Stop"},
        {0, 0x0C, "Clear"},                  {0, 0xFE, "Clear"},
        {0, 0x05, "Unknown Key"},            {0, 0xFF, "Unknown Key"},
        {0, 0x100, "Unknown Key"},           {0, 0x60, "Numpad 0"},
        {0, 0x69, "Numpad 9"},               {0, 0xBA, ");"},
        {0, 0x04, "Midle Mouse Button"},     {0, 0xDC, "\\"},
        {1, 0x3A, "Ctrl + Unknown Key"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.text, KeySequence(Modifiers(c.modifiers), VirtualKey(c.key)).ToString())
            << c.modifiers << " " << c.key;
    }
}

// The desktop's words where it gives them, the asked-for key where it binds
// without saying which, nothing where it left the command unbound.
TEST(KeyTextsTest, DesktopShortcutTexts) {
    DesktopShortcuts::Triggers bound;
    bound[IncVolume] = "Ctrl+Alt++";
    bound[DecVolume] = "";
    std::array<KeySequence, HotKeyCount> asked;
    asked[DecVolume] = KeySequence(Modifiers(5), VirtualKey(0x6D));
    // Has a wanted sequence but no entry in bound, so its text must stay blank: the request alone
    // is not shown as a working shortcut.
    asked[MuteSound] = KeySequence(Modifiers(5), VirtualKey(0x60));
    const auto texts = DesktopKeyTexts(bound, asked);
    EXPECT_EQ("Ctrl+Alt++", texts[IncVolume]);
    EXPECT_EQ("Ctrl + Alt + Subtract", texts[DecVolume]);
    EXPECT_EQ("", texts[MuteSound]);
}

TEST(KeyTextsTest, ModifierTexts) {
    EXPECT_EQ("Ctrl + Alt", Modifiers(5).ToString());
    EXPECT_EQ("Ctrl + Win + Alt + Shift", Modifiers(15).ToString());
    EXPECT_EQ("Shift", Modifiers(8).ToString());
    EXPECT_EQ("", Modifiers(0x10).ToString());
}

TEST(KeyTextsTest, KeySequenceSurvivesItsStoredNumbers) {
    const KeySequence original(Modifiers(5), VirtualKey(107));
    const KeySequence reloaded(Modifiers(original.modifiers.Value()), VirtualKey(original.key.Code()));
    EXPECT_EQ(original, reloaded);
    // 107 and 109 differ only in the key, so equality must not rest on the modifiers alone.
    EXPECT_NE(original, KeySequence(Modifiers(5), VirtualKey(109)));
}

}  // namespace
