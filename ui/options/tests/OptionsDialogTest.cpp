// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/MainLoop.h"
#include "testing/wx/GuiDriver.h"
#include "testing/wx/ModalDialogs.h"
#include "ui/options/GeneralPage.h"
#include "ui/options/HotKeysPage.h"
#include "ui/options/AutorunLabel.h"
#include "ui/options/OptionsDialog.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>

#include <vector>

namespace {

using namespace GuiDriver;
using MainLoop::RunUntil;

// Runs the OptionsDialog in its own modal loop and works its controls as a user would. A test
// first fills pages and connects handlers, then calls RunModal, which executes the dialog and
// performs the steps once it is on screen. Controls are mostly reached through the General page,
// and the outcome shows in IsChanged, the Apply button, the recorded handler calls and whether the
// modal run goes on. The order matters: starting the dialog clears the changed mark, so changes
// made while filling don't count.
class OptionsDialogTest : public testing::Test {
protected:
    void TearDown() override {
        // Ending a modal run hides a dialog but does not delete it, so it must be destroyed here.
        dialog->Destroy();
        Settle();
    }

    GeneralPage& General() { return dialog->General(); }
    void RunModal(const std::function<void()>& steps, int page = OptionsDialog::GeneralPageIndex) {
        // Execute returns only when the dialog closes, so the steps have to run from inside its
        // modal loop.
        DuringModal([&] { dialog->Execute(page); }, [&] {
            // A failed ASSERT returns from this lambda, so the steps are not run against a dialog
            // that never appeared.
            ASSERT_TRUE(RunUntil([&] { return dialog->IsShownOnScreen(); }));
            steps();
        });
    }

    // Allocated with new because Destroy, not the fixture, deletes it.
    OptionsDialog* dialog = new OptionsDialog();
};

TEST_F(OptionsDialogTest, OpensCleanAfterFillingAndTheFirstChangeEnablesApply) {
    // Filling a page announces changes, as the show-options command's filling does.
    dialog->HotKeys().SetHotKey(IncVolume, KeySequence(Modifiers(5), VirtualKey(0x6B)));
    // The page's announcement reaches the dialog even before it is shown.
    EXPECT_TRUE(dialog->IsChanged());
    EXPECT_TRUE(dialog->ApplyButton().IsEnabled());

    RunModal([&] {
        // Execute has cleared the mark that the filling left, so the user starts with nothing to
        // apply.
        EXPECT_FALSE(dialog->IsChanged());
        EXPECT_FALSE(dialog->ApplyButton().IsEnabled());
        // In the words of the platform's own settings.
        EXPECT_EQ(GetAutorunLabel(), General().AutorunBox().GetLabel());
        ClickCheckBox(General().AutorunBox());
        EXPECT_TRUE(General().AutorunBox().GetValue());
        EXPECT_TRUE(dialog->IsChanged());
        EXPECT_TRUE(dialog->ApplyButton().IsEnabled());
        // A second change must leave Apply enabled, not toggle it.
        ClickCheckBox(General().PlaySoundBox());
        EXPECT_TRUE(dialog->ApplyButton().IsEnabled());
    });
}

TEST_F(OptionsDialogTest, HandlersRunInOrderUntilTheFirstFailureWhichKeepsTheDialogOpen) {
    std::vector<int> calls;
    // The handlers hold this by reference, so the steps can turn failure into success while the
    // dialog is open.
    bool secondSucceeds = false;
    dialog->ConnectApplyClicked([&] { calls.push_back(1); return true; });
    dialog->ConnectApplyClicked([&] { calls.push_back(2); return secondSucceeds; });
    dialog->ConnectApplyClicked([&] { calls.push_back(3); return true; });
    dialog->ConnectOkClicked([&] { calls.push_back(10); return secondSucceeds; });

    RunModal([&] {
        ClickCheckBox(General().AutorunBox());
        Click(dialog->ApplyButton());
        // Handler 2 returns false, so 3 is not called, and the changes still count as unapplied.
        EXPECT_EQ((std::vector<int>{1, 2}), calls);
        EXPECT_TRUE(dialog->ApplyButton().IsEnabled());
        EXPECT_TRUE(dialog->IsChanged());

        calls.clear();
        Click(dialog->OkButton());
        // OK runs its own handlers and not those of Apply; a false result keeps the modal run
        // going.
        EXPECT_EQ(std::vector<int>{10}, calls);
        EXPECT_TRUE(InModalRun(*dialog));

        calls.clear();
        secondSucceeds = true;
        Click(dialog->ApplyButton());
        // With handler 2 succeeding the whole chain runs, and only then are the changes taken as
        // applied.
        EXPECT_EQ((std::vector<int>{1, 2, 3}), calls);
        EXPECT_FALSE(dialog->ApplyButton().IsEnabled());
        EXPECT_FALSE(dialog->IsChanged());

        // The OK handler now returns true, so this click ends the modal run.
        Click(dialog->OkButton());
        EXPECT_FALSE(InModalRun(*dialog));
    });
}

TEST_F(OptionsDialogTest, WithoutHandlersApplyDisablesItselfAndOkCloses) {
    RunModal([&] {
        ClickCheckBox(General().ShowOnscreenDisplayBox());
        ASSERT_TRUE(dialog->ApplyButton().IsEnabled());
        Click(dialog->ApplyButton());
        EXPECT_FALSE(dialog->ApplyButton().IsEnabled());
        Click(dialog->OkButton());
        EXPECT_FALSE(InModalRun(*dialog));
    });
}

TEST_F(OptionsDialogTest, ExecuteShowsTheRequestedPage) {
    // General is RunModal's default page, so the other two are asked for here. The same dialog
    // object is executed twice, so it must be able to run again after closing.
    for (int page : {OptionsDialog::MousePageIndex, OptionsDialog::HotKeysPageIndex}) {
        RunModal([&] { EXPECT_EQ(page, dialog->Notebook().GetSelection()); }, page);
    }
}

TEST_F(OptionsDialogTest, ControllingBoxesDisableTheirDependantsWithoutChangingThem) {
    GeneralPage& page = General();
    page.DisplayTrayIconBox().SetValue(true);
    page.ShowPercentageBox().SetValue(true);
    page.ShowOnscreenDisplayBox().SetValue(false);
    // SetValue sends no event, so the rules must be applied by hand after setting the boxes in
    // code.
    page.ApplyEnablingRules();
    EXPECT_TRUE(page.ShowPercentageBox().IsEnabled());
    EXPECT_FALSE(page.TransparencySlider().IsEnabled());

    RunModal([&] {
        ClickCheckBox(page.DisplayTrayIconBox());
        EXPECT_FALSE(page.DisplayTrayIconBox().GetValue());
        EXPECT_FALSE(page.ShowPercentageBox().IsEnabled());
        // A disabled box keeps its check mark, so turning the tray icon off and on again does not
        // lose the choice.
        EXPECT_TRUE(page.ShowPercentageBox().GetValue());
        ClickCheckBox(page.DisplayTrayIconBox());
        EXPECT_TRUE(page.ShowPercentageBox().IsEnabled());
        EXPECT_TRUE(page.ShowPercentageBox().GetValue());

        ClickCheckBox(page.ShowOnscreenDisplayBox());
        EXPECT_TRUE(page.TransparencySlider().IsEnabled());
        ClickCheckBox(page.ShowOnscreenDisplayBox());
        EXPECT_FALSE(page.TransparencySlider().IsEnabled());
    });
}

TEST_F(OptionsDialogTest, SliderStopsAt75AndKeyboardChangesCountAsChanges) {
    GeneralPage& page = General();
    page.ShowOnscreenDisplayBox().SetValue(true);
    page.ApplyEnablingRules();
    // Five below the maximum: with steps of one, ten presses would reach 80, so the slider has to
    // stop at 75.
    page.TransparencySlider().SetValue(70);
    int changes = 0;
    page.ConnectChanged([&] { ++changes; });

    RunModal([&] {
        page.TransparencySlider().SetFocus();
        Settle();
        for (int i = 0; i < 10; ++i) PressKey(WXK_RIGHT);
        EXPECT_EQ(75, page.TransparencySlider().GetValue());
        EXPECT_GT(changes, 0);
        EXPECT_TRUE(dialog->ApplyButton().IsEnabled());
        PressKey(WXK_END);
        EXPECT_EQ(75, page.TransparencySlider().GetValue());
    });
}

TEST_F(OptionsDialogTest, DraggingReportsEveryPositionButChangesOnlyWhenReleased) {
    GeneralPage& page = General();
    page.ShowOnscreenDisplayBox().SetValue(true);
    page.ApplyEnablingRules();
    std::vector<int> dragged;
    int changes = 0;
    // Two separate signals: this one follows the slider while it moves, and the other reports a
    // finished change.
    page.ConnectTransparencyChanged([&](int value) { dragged.push_back(value); });
    page.ConnectChanged([&] { ++changes; });

    RunModal([&] {
        wxSlider& slider = page.TransparencySlider();
        const wxRect rect = slider.GetScreenRect();
        const int y = rect.y + rect.height / 2;
        MoveMouse(wxPoint(rect.x + 12, y));
        MouseDown();
        // Moves in steps of 10 pixels to as far as 40 pixels past the right edge, so the drag must
        // end at the maximum even outside the control.
        for (int x = rect.x + 12; x <= rect.GetRight() + 40; x += 10) MoveMouse(wxPoint(x, y));
        // Checked before the button is released: a drag in progress is not yet a change.
        EXPECT_EQ(0, changes);
        MouseUp();
        EXPECT_GE(dragged.size(), 5u);
        // back() on an empty vector is undefined, and the EXPECT above does not stop the test.
        ASSERT_FALSE(dragged.empty());
        EXPECT_EQ(75, dragged.back());
        EXPECT_EQ(75, slider.GetValue());
        EXPECT_EQ(1, changes);
    });
}

TEST_F(OptionsDialogTest, StepStaysBetween1And50) {
    wxSpinCtrl& step = General().VolumeChangeStepControl();
    EXPECT_EQ(1, step.GetMin());
    EXPECT_EQ(50, step.GetMax());
    int changes = 0;
    General().ConnectChanged([&] { ++changes; });

    RunModal([&] {
        step.SetValue(2);
        step.SetFocus();
        Settle();
        // Three steps down from 2 would give -1; the control stops at 1.
        for (int i = 0; i < 3; ++i) PressKey(WXK_DOWN);
        EXPECT_EQ(1, step.GetValue());
        EXPECT_GT(changes, 0);
        step.SetValue(48);
        // Four steps up from 48 would give 52; the control stops at 50.
        for (int i = 0; i < 4; ++i) PressKey(WXK_UP);
        EXPECT_EQ(50, step.GetValue());
    });
}

TEST_F(OptionsDialogTest, LanguagesAreSelectedByTheirIds) {
    GeneralPage& page = General();
    // With no languages in the list there is no selection, which is reported as -1.
    EXPECT_EQ(-1, page.GetSelectedLanguageId());
    page.AppendLanguage(56, "English");
    page.AppendLanguage(62, "German");
    page.AppendLanguage(57, "English (U.K.)");
    // Ids are not positions: 62 is the second entry. A lookup by index would fail here.
    page.SelectLanguage(62);
    EXPECT_EQ(62, page.GetSelectedLanguageId());
    EXPECT_EQ("German", page.LanguageChoice().GetStringSelection());
    // An id that is not in the list leaves the selection as it was.
    page.SelectLanguage(999);
    EXPECT_EQ(62, page.GetSelectedLanguageId());
}

TEST_F(OptionsDialogTest, TabsAndButtonsInOrder) {
    wxNotebook& notebook = dialog->Notebook();
    ASSERT_EQ(3u, notebook.GetPageCount());
    EXPECT_EQ("General", notebook.GetPageText(0));
    EXPECT_EQ("Hot Keys", notebook.GetPageText(1));
    EXPECT_EQ("Mouse", notebook.GetPageText(2));
    EXPECT_EQ("Sonari - Options", dialog->GetTitle());
    EXPECT_EQ(wxID_OK, dialog->OkButton().GetId());
    EXPECT_EQ(wxID_APPLY, dialog->ApplyButton().GetId());
    EXPECT_FALSE(dialog->ApplyButton().IsEnabled());
    EXPECT_TRUE(dialog->GetIcon().IsOk());
}

}  // namespace
