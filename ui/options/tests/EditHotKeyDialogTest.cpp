// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/HotKey.h"
#include "testing/MainLoop.h"
#include "testing/wx/GuiDriver.h"
#include "testing/wx/ModalDialogs.h"
#include "ui/dialogs/TextLabel.h"
#include "ui/options/EditHotKeyDialog.h"
#include "ui/options/HotKeyEdit.h"
#include "ui/options/KeyboardGrab.h"

#include <gtest/gtest.h>
#include <wx/button.h>

namespace {

using namespace GuiDriver;
using MainLoop::RunUntil;

// Tests the hot-key dialog with real key presses against real registrations. The fixture keeps one
// combination registered and opens a fresh dialog for each test; Run shows it modally and plays
// the test's steps once it has the focus. The tests then check the prompt, the OK button and the
// hot key the dialog holds, both during the run and after it. The dialog outlives its modal loop,
// so what it captured can still be read once Run has returned.
const KeySequence Taken(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey('J'));
const KeySequence Free(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey('K'));

class EditHotKeyDialogTest : public testing::Test {
protected:
    void TearDown() override {
        // The pointer is null when a test has destroyed the dialog itself. Destroy only schedules
        // the deletion, so Settle gives it time to happen before the next test.
        if (dialog) dialog->Destroy();
        Settle();
    }

    // Runs the dialog modally with `steps` inside, as the edit command does.
    int Run(const std::function<void()>& steps) {
        int result = 0;
        DuringModal([&] { result = dialog->ShowModal(); }, [&] {
            // A failed ASSERT returns from this lambda only: the steps are skipped, but Run still
            // goes on to return a result.
            ASSERT_TRUE(RunUntil([&] { return dialog->IsShownOnScreen(); }));
            // Simulated keys go to whichever control has the focus, so a press sent earlier could
            // miss the capture field.
            ASSERT_TRUE(RunUntil([&] { return wxWindow::FindFocus() == &dialog->Edit(); }));
            Settle();
            steps();
        });
        return result;
    }

    static void Press(int key) { PressKey(key, wxMOD_CONTROL | wxMOD_ALT); }

    // Checks button, text and colour together, so a dialog that updates only some of them matches
    // neither Refused nor Accepted.
    bool Refused() const {
        return !dialog->OkButton().IsEnabled() && dialog->Prompt().GetText() == "This hot key is used already!" &&
               dialog->Prompt().GetForegroundColour() == wxColour(153, 0, 0);
    }
    bool Accepted() const {
        return dialog->OkButton().IsEnabled() && dialog->Prompt().GetText() == "Press new hot key" &&
               dialog->Prompt().GetForegroundColour() == *wxBLACK;
    }

    // Declared before the dialog, so Ctrl + Alt + J is already registered when the dialog is
    // built.
    std::shared_ptr<HotKey> holder = std::make_shared<HotKey>(Taken);
    EditHotKeyDialog* dialog = new EditHotKeyDialog(nullptr, "Mute sound", Taken);
};

// Reads the state straight after construction, without a modal run.
TEST_F(EditHotKeyDialogTest, StartsWaitingWithOkDisabled) {
    EXPECT_EQ("Edit hot key", dialog->GetTitle());
    EXPECT_EQ("Press new hot key", dialog->Prompt().GetText());
    EXPECT_FALSE(dialog->OkButton().IsEnabled());
    EXPECT_GE(dialog->Edit().GetSize().x, 200);
    EXPECT_FALSE(dialog->GetHotKey());
}

TEST_F(EditHotKeyDialogTest, AFreeKeyIsTakenAndOkAccepts) {
    const int result = Run([&] {
        Press('K');
        EXPECT_TRUE(Accepted());
        ASSERT_TRUE(dialog->GetHotKey());
        EXPECT_EQ(Free, dialog->GetHotKey()->GetKeySequence());

        Press('K');  // pressed again, or held until it repeats: still ours
        EXPECT_TRUE(Accepted());
        Click(dialog->OkButton());
    });
    EXPECT_EQ(wxID_OK, result);
    ASSERT_TRUE(dialog->GetHotKey());
    EXPECT_EQ(Free, dialog->GetHotKey()->GetKeySequence());
}

TEST_F(EditHotKeyDialogTest, OkFollowsTheSystemsAnswer) {
    if (!CaptureSeesRegisteredHotKeys())
        GTEST_SKIP() << "the system hands a registered hot key to its owner before the capture control sees it";
    const int result = Run([&] {
        Press('J');  // the current hot key, still registered
        EXPECT_TRUE(Refused());
        EXPECT_FALSE(dialog->GetHotKey());

        Press('K');
        EXPECT_TRUE(Accepted());
        ASSERT_TRUE(dialog->GetHotKey());
        EXPECT_EQ(Free, dialog->GetHotKey()->GetKeySequence());

        Press('K');  // pressed again, or held until it repeats: still ours
        EXPECT_TRUE(Accepted());

        // Going back to the refused key and then to the free one shows that neither answer sticks.
        Press('J');
        EXPECT_TRUE(Refused());
        Press('K');
        EXPECT_TRUE(Accepted());
        Click(dialog->OkButton());
    });
    EXPECT_EQ(wxID_OK, result);
    ASSERT_TRUE(dialog->GetHotKey());
    EXPECT_EQ(Free, dialog->GetHotKey()->GetKeySequence());
}

TEST_F(EditHotKeyDialogTest, TabMovesTheFocusToTheButtonsAndCapturesNothing) {
    // The result is ignored: no button is pressed here, and the run ends when the steps are done.
    Run([&] {
        PressKey(WXK_TAB);
        EXPECT_TRUE(RunUntil([&] { return wxWindow::FindFocus() != &dialog->Edit(); }));
        EXPECT_EQ("", dialog->Edit().GetValue());
        EXPECT_EQ("Press new hot key", dialog->Prompt().GetText());
    });
}

TEST_F(EditHotKeyDialogTest, ClosingReleasesTheCapturedHotKey) {
    const int result = Run([&] {
        Press('K');
        EXPECT_TRUE(Accepted());
    });
    EXPECT_EQ(wxID_CANCEL, result);
    // The modal loop is over but the dialog object still holds the key, so a second registration
    // of the same sequence must fail.
    EXPECT_THROW(HotKey{Free}, HotKey::RegisterError);
    dialog->Destroy();  // top-level windows go at the next idle time
    // Keeps TearDown from destroying the dialog a second time.
    dialog = nullptr;
    Settle();
    // Registering works again only if the dialog's end released the key.
    EXPECT_NO_THROW(HotKey{Free});
}

}  // namespace
