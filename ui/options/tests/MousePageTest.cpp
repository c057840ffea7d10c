// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/BellCounter.h"
#include "testing/MainLoop.h"
#include "testing/wx/GuiDriver.h"
#include "ui/options/ModifiersGroup.h"
#include "ui/options/MouseHotKeysGroup.h"
#include "ui/options/MousePage.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <array>

namespace {

using namespace GuiDriver;

// Runs a MousePage in a visible frame and checks how the key boxes, the "don't use" box, the
// warning and the four hot key texts follow one another. Fill brings the page to a known state and
// then zeroes the change counter, so a test counts just what its own clicks cause. The clicks go
// to the real check boxes, and the results are read back through the page's groups. Tests that
// listen for the beep leave that part for last and skip it where bells can't be heard.
class MousePageTest : public testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "Mouse page");
        page = new MousePage(frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(page, 1, wxEXPAND);
        frame->SetSizerAndFit(sizer);
        page->ConnectChanged([this] { ++changes; });
        ASSERT_TRUE(ShowAndWait(*frame));
    }
    void TearDown() override {
        frame->Destroy();
        Settle();
    }

    // What the show-options command does with the mouse settings.
    void Fill(bool mouseEnabled, Modifiers modifiers) {
        // The box says not to use the mouse, so its value is the opposite of mouseEnabled.
        page->DontUseMouseBox().SetValue(!mouseEnabled);
        page->KeysGroup().SetModifiers(modifiers);
        if (modifiers != page->HotKeysGroup().GetShownModifiers()) {
            page->HotKeysGroup().SetShownModifiers(modifiers);
            page->HotKeysGroup().ShowModifiers(modifiers);
        }
        // SetValue on a wxCheckBox sends no event, so the enabling and the warning have to be
        // brought up to date by hand.
        page->ApplyRules();
        Settle();
        // Reset after Settle, so that changes announced by the filling itself are not counted.
        changes = 0;
    }

    // Rows in page order: 0 is the wheel, 1 the left, 2 the right and 3 the middle button.
    std::array<wxString, 4> Texts() const {
        std::array<wxString, 4> texts;
        for (std::size_t row = 0; row < texts.size(); ++row) texts[row] = page->HotKeysGroup().GetHotKeyText(row);
        return texts;
    }

    // The mouse buttons box is included: it is no modifier, but it must be disabled along with the
    // others.
    std::array<wxCheckBox*, 5> Boxes() const {
        ModifiersGroup& keys = page->KeysGroup();
        return {&keys.ShiftBox(), &keys.ControlBox(), &keys.WinBox(), &keys.AltBox(), &keys.MouseButtonsBox()};
    }

    wxFrame* frame = nullptr;
    MousePage* page = nullptr;
    int changes = 0;
};

// The texts for Modifiers 0x5, which is Ctrl 0x1 plus Alt 0x4.
const std::array<wxString, 4> CtrlAltTexts = {
    "Ctrl + Alt + \"Mouse Wheel\"", "Ctrl + Alt + \"Left Button\"", "Ctrl + Alt + \"Right Button\"",
    "Ctrl + Alt + \"Middle Button\""};

TEST_F(MousePageTest, StartsWithControlAndAltAndNoWarning) {
    EXPECT_EQ(Modifiers(0x5), page->HotKeysGroup().GetShownModifiers());
    EXPECT_EQ(Modifiers(0x5), page->KeysGroup().GetModifiers());
    EXPECT_EQ(CtrlAltTexts, Texts());
    EXPECT_FALSE(page->WarningText().IsShown());
    EXPECT_EQ("Mouse", page->GetPageName());
}

TEST_F(MousePageTest, UncheckingTheLastKeyRechecksItAndBeeps) {
    Fill(true, Modifiers(Modifiers::Ctrl));
    EXPECT_TRUE(page->WarningText().IsShown());
    BellCounter bells;

    ClickCheckBox(page->KeysGroup().ControlBox());
    EXPECT_TRUE(page->KeysGroup().ControlBox().GetValue());
    EXPECT_EQ(Modifiers(Modifiers::Ctrl), page->HotKeysGroup().GetShownModifiers());
    EXPECT_EQ(0, changes);
    EXPECT_TRUE(page->WarningText().IsShown());
    ASSERT_TRUE(bells.IsListening());
    int rung = 0;
    MainLoop::RunUntil([&] { return (rung += bells.Take()) > 0; });
    Settle();  // its round trip has the server take every bell the click rang
    EXPECT_EQ(1, rung + bells.Take());
    EXPECT_TRUE(page->WarningText().IsShown());
}

TEST_F(MousePageTest, ASecondKeyHidesTheWarningAndRewritesTheTexts) {
    Fill(true, Modifiers(Modifiers::Ctrl));
    EXPECT_EQ("Ctrl + \"Mouse Wheel\"", Texts()[0]);
    BellCounter bells;

    ClickCheckBox(page->KeysGroup().ShiftBox());
    EXPECT_FALSE(page->WarningText().IsShown());
    EXPECT_EQ(Modifiers(Modifiers::Ctrl | Modifiers::Shift), page->HotKeysGroup().GetShownModifiers());
    EXPECT_EQ("Ctrl + Shift + \"Middle Button\"", Texts()[3]);
    EXPECT_EQ(1, changes);

    ClickCheckBox(page->KeysGroup().ControlBox());
    EXPECT_TRUE(page->WarningText().IsShown());
    EXPECT_EQ("Shift + \"Left Button\"", Texts()[1]);
    EXPECT_EQ(2, changes);
    ASSERT_TRUE(bells.IsListening());
    Settle();  // its round trip has the server take every bell the clicks rang
    EXPECT_EQ(0, bells.Take());
}

TEST_F(MousePageTest, TheMouseButtonBoxChangesButLeavesTheTexts) {
    Fill(true, Modifiers(0x5));
    // The mouse buttons box is a setting of its own: it is announced as a change, but it is no
    // part of the key names in the texts.
    ClickCheckBox(page->KeysGroup().MouseButtonsBox());
    EXPECT_EQ(1, changes);
    EXPECT_EQ(CtrlAltTexts, Texts());
}

TEST_F(MousePageTest, NotUsingTheMouseDisablesTheKeysAndSaysSoFourTimes) {
    // Alt alone is fewer than two keys, so the warning is showing before the mouse is turned off
    // and its hiding can be tested.
    Fill(true, Modifiers(Modifiers::Alt));
    ASSERT_TRUE(page->WarningText().IsShown());

    ClickCheckBox(page->DontUseMouseBox());
    EXPECT_EQ(1, changes);
    EXPECT_FALSE(page->KeysGroup().IsEnabled());
    for (wxCheckBox* box : Boxes()) EXPECT_FALSE(box->IsEnabled()) << box->GetLabel();
    for (const wxString& text : Texts()) EXPECT_EQ("Currently Is Not Used", text);
    EXPECT_FALSE(page->WarningText().IsShown());

    ClickCheckBox(page->DontUseMouseBox());
    for (wxCheckBox* box : Boxes()) EXPECT_TRUE(box->IsEnabled()) << box->GetLabel();
    // The key choice outlives the unused mode: Alt returns to the texts, and the warning for a
    // single key returns with it.
    EXPECT_EQ("Alt + \"Mouse Wheel\"", Texts()[0]);
    EXPECT_TRUE(page->WarningText().IsShown());
}

TEST_F(MousePageTest, FilledWithTheMouseUnusedOpensInTheUnusedMode) {
    Fill(false, Modifiers(Modifiers::Win));
    EXPECT_FALSE(page->KeysGroup().ControlBox().IsEnabled());
    EXPECT_EQ("Currently Is Not Used", Texts()[2]);
    EXPECT_FALSE(page->WarningText().IsShown());
    // The texts say the mouse is unused, yet the group still remembers the Win key for when it is
    // used again.
    EXPECT_EQ(Modifiers(Modifiers::Win), page->HotKeysGroup().GetShownModifiers());
}

TEST_F(MousePageTest, TheHiddenWarningKeepsItsPlace) {
    // Measured while the warning is hidden, since the page starts with two keys. An equal height
    // once it shows means that its space is reserved and the page does not jump.
    const wxSize before = page->GetBestSize();
    Fill(true, Modifiers(Modifiers::Ctrl));
    ASSERT_TRUE(page->WarningText().IsShown());
    page->Layout();
    EXPECT_EQ(before.y, page->GetBestSize().y);
}

}  // namespace
