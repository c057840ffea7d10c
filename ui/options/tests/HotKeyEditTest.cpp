// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/MainLoop.h"
#include "testing/wx/GuiDriver.h"
#include "ui/options/HotKeyEdit.h"

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include <vector>

namespace {

using namespace GuiDriver;
using MainLoop::RunUntil;

// Tests the capture field on its own, in a plain dialog with a second text field beside it.
// Simulated key events go to the focused field, and each sequence it reports is appended to a
// list. The tests compare that list with the text shown, which catches a key that is displayed but
// not reported, or reported twice. SetUp must see the focus in the capture field before a test
// sends keys.
class HotKeyEditTest : public testing::Test {
protected:
    void SetUp() override {
        dialog = new wxDialog(nullptr, wxID_ANY, "Capture");
        edit = new HotKeyEdit(dialog);
        // Gives Tab somewhere to go, and would show any character that leaked out of the capture
        // field.
        next = new wxTextCtrl(dialog, wxID_ANY);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(edit, 0, wxALL | wxEXPAND, 5);
        sizer->Add(next, 0, wxALL | wxEXPAND, 5);
        dialog->SetSizerAndFit(sizer);
        edit->ConnectChanged([this](const KeySequence& sequence) { captured.push_back(sequence); });
        // If this fails the test body is skipped, but TearDown still runs, so the dialog is
        // destroyed either way.
        ASSERT_TRUE(ShowAndWait(*dialog));
        edit->SetFocus();
        ASSERT_TRUE(RunUntil([&] { return wxWindow::FindFocus() == edit; }));
    }
    void TearDown() override {
        dialog->Destroy();
        Settle();
    }

    // Separate presses and releases let a test hold several keys at once and choose their order.
    static void Down(int key) { KeyDown(key); }
    static void Up(int key) { KeyUp(key); }

    wxDialog* dialog = nullptr;
    HotKeyEdit* edit = nullptr;
    wxTextCtrl* next = nullptr;
    std::vector<KeySequence> captured;
};

TEST_F(HotKeyEditTest, ModifiersAloneChangeNothing) {
    Down(WXK_CONTROL);
    Down(WXK_ALT);
    Up(WXK_ALT);
    Up(WXK_CONTROL);
    Down(WXK_SHIFT);
    Up(WXK_SHIFT);
    EXPECT_EQ("", edit->GetValue());
    EXPECT_TRUE(captured.empty());
}

TEST_F(HotKeyEditTest, AKeyWithHeldModifiersIsShownAndReportedOnce) {
    Down(WXK_CONTROL);
    Down(WXK_ALT);
    Down('V');
    Up('V');
    Up(WXK_ALT);
    Up(WXK_CONTROL);
    EXPECT_EQ("Ctrl + Alt + V", edit->GetValue());
    // Six key events, three down and three up, make one report: the modifiers alone and the
    // releases add nothing.
    ASSERT_EQ(1u, captured.size());
    EXPECT_EQ(KeySequence(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey('V')), captured[0]);
}

TEST_F(HotKeyEditTest, ShiftedKeysKeepTheirPlainKeyAndKeypadKeysStayKeypad) {
    Down(WXK_SHIFT);
    Down('1');
    Up('1');
    Up(WXK_SHIFT);
    Down(WXK_NUMPAD0);
    Up(WXK_NUMPAD0);
    Down(WXK_NUMPAD_ADD);
    Up(WXK_NUMPAD_ADD);
    ASSERT_EQ(3u, captured.size());
    // The key is reported as 1 with Shift, not as the shifted symbol it would type.
    EXPECT_EQ(KeySequence(Modifiers(Modifiers::Shift), VirtualKey('1')), captured[0]);
    // Keypad keys have codes of their own: 0x60 for keypad 0, different from the code of '0' in
    // the main row.
    EXPECT_EQ(KeySequence(Modifiers(), VirtualKey(0x60)), captured[1]);
    EXPECT_EQ(KeySequence(Modifiers(), VirtualKey(0x6B)), captured[2]);
}

// Escape and Enter would normally close a dialog or press its default button. Here each must
// replace the previous text with its own name, and the dialog must still be shown at the end.
TEST_F(HotKeyEditTest, DialogKeysAreCapturedLikeAnyOther) {
    struct Case {
        int key;
        const char* text;
    };
    for (const Case& c : {Case{WXK_ESCAPE, "Esc"}, Case{WXK_RETURN, "Enter"}, Case{WXK_BACK, "Backspace"},
                          Case{WXK_SPACE, "Space"}}) {
        PressKey(c.key);
        EXPECT_EQ(c.text, edit->GetValue());
    }
    EXPECT_EQ(4u, captured.size());
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(HotKeyEditTest, TypingPutsInNoCharactersBeyondTheSequence) {
    for (int key : {'a', 'b', 'c'}) PressKey(key);
    // Each key replaces the one before it, so three presses leave "C" rather than "abc", though
    // all three are reported.
    EXPECT_EQ("C", edit->GetValue());
    EXPECT_EQ(3u, captured.size());
}

TEST_F(HotKeyEditTest, TabMovesTheFocusAndCapturesNothing) {
    PressKey(WXK_TAB);
    EXPECT_TRUE(RunUntil([&] { return wxWindow::FindFocus() == next; }));
    EXPECT_TRUE(captured.empty());
    EXPECT_EQ("", edit->GetValue());
    // Tab must only move the focus, not arrive as a character in the field it moves to.
    EXPECT_EQ("", next->GetValue());
}

}  // namespace
