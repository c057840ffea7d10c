#include "DialogTestSupport.h"
#include "ui/dialogs/NonregisteredHotKeysDialog.h"
#include "ui/dialogs/ImageLabel.h"
#include "ui/dialogs/TextLabel.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

namespace {

TEST(NonregisteredHotKeysMessageTest, NoneOneAndThreeNames) {
    EXPECT_EQ("Not all hot keys were registered.\nClick \"Edit\" button to set new hot keys now.",
              MakeNonregisteredHotKeysMessage({}));
    EXPECT_EQ("Hot key for command \"Mute sound\"\nwas not registered.\n\nClick \"Edit\" button to set new hot key now.",
              MakeNonregisteredHotKeysMessage({"Mute sound"}));
    EXPECT_EQ("Hot keys for the following commands were not registered:\n\n"
              "    \"Increase volume\"\n    \"Mute sound\"\n    \"Exit\"\n\n"
              "Click \"Edit\" button to set new hot keys now.",
              MakeNonregisteredHotKeysMessage({"Increase volume", "Mute sound", "Exit"}));
}

TEST(NonregisteredHotKeysMessageTest, NamesAreNotReadAsPlaceholders) {
    EXPECT_EQ("Hot key for command \"Set to %1% 50%\"\nwas not registered.\n\nClick \"Edit\" button to set new hot "
              "key now.",
              MakeNonregisteredHotKeysMessage({"Set to %1% 50%"}));
}

TEST(NonregisteredHotKeysDialogTest, WarningLayoutWithEditLeftOfIgnore) {
    NonregisteredHotKeysDialog dialog({"Mute sound", "Exit"});
    dialog.Show();
    DialogTest::Settle();
    EXPECT_EQ("Sonari - WARNING!", dialog.GetTitle());
    EXPECT_TRUE(dialog.GetIcon().IsOk());
    EXPECT_EQ("Warning!", dialog.GetHeaderLabel()->GetText());
    EXPECT_EQ(MakeNonregisteredHotKeysMessage({"Mute sound", "Exit"}), dialog.GetMessageLabel()->GetText());
    ASSERT_NE(nullptr, dialog.GetImageLabel());
    EXPECT_GT(dialog.GetImageLabel()->GetBestSize().x, 0) << "the system's warning picture";

    wxButton* edit = DialogTest::FindButton(dialog, "Edit...");
    wxButton* ignore = DialogTest::FindButton(dialog, "Ignore");
    ASSERT_NE(nullptr, edit);
    ASSERT_NE(nullptr, ignore);
    EXPECT_EQ(wxID_OK, edit->GetId());
    EXPECT_EQ(wxID_CANCEL, ignore->GetId());
    EXPECT_LT(edit->GetRect().GetRight(), ignore->GetRect().x);
    EXPECT_EQ(dialog.GetClientSize().x - 10, ignore->GetRect().GetRight() + 1);
}

// Clicks the named button of the warning once it is up.
void ClickWhenShown(wxTimer& timer, const wxString& label) {
    timer.Bind(wxEVT_TIMER, [&timer, label](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<NonregisteredHotKeysDialog*>(window);
            if (!dialog || !dialog->IsModal() || !dialog->IsShownOnScreen()) continue;
            timer.Stop();
            DialogTest::Settle();
            if (label.empty()) {
                dialog->Close();
            } else if (label == "Escape") {
                dialog->Raise();
                DialogTest::Settle();
                wxUIActionSimulator().Char(WXK_ESCAPE);
            } else {
                DialogTest::Click(*DialogTest::FindButton(*dialog, label));
            }
            return;
        }
    });
    timer.Start(50);
}

TEST(NonregisteredHotKeysDialogTest, AnswersTrueOnlyForEdit) {
    const struct {
        const char* button;  // "" closes the window, "Escape" presses that key
        bool answer;
    } cases[] = {{"Edit...", true}, {"Ignore", false}, {"", false}, {"Escape", false}};
    for (const auto& c : cases) {
        wxTimer timer;
        ClickWhenShown(timer, c.button);
        EXPECT_EQ(c.answer, ShowNonregisteredHotKeysDialog({"Mute sound"})) << c.button;
    }
}

}  // namespace
