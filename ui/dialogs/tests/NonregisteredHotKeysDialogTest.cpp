// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/wx/GuiDriver.h"
#include "testing/wx/ModalDialogs.h"
#include "ui/dialogs/NonregisteredHotKeysDialog.h"
#include "ui/dialogs/ImageLabel.h"
#include "ui/dialogs/TextLabel.h"

#include <gtest/gtest.h>
#include <wx/button.h>

namespace {

// The number of names picks the wording: none gives a general sentence, one puts the name inside a
// singular sentence, and several give a list with each name quoted on its own line, indented by
// four spaces.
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

// The name contains both "%1%" and a lone percent sign; either could be altered if the finished
// message were run through a formatting step again.
TEST(NonregisteredHotKeysMessageTest, NamesAreNotReadAsPlaceholders) {
    EXPECT_EQ("Hot key for command \"Set to %1% 50%\"\nwas not registered.\n\nClick \"Edit\" button to set new hot "
              "key now.",
              MakeNonregisteredHotKeysMessage({"Set to %1% 50%"}));
}

TEST(NonregisteredHotKeysDialogTest, WarningLayoutWithEditLeftOfIgnore) {
    NonregisteredHotKeysDialog dialog({"Mute sound", "Exit"});
    ASSERT_TRUE(GuiDriver::ShowAndWait(dialog));
    EXPECT_EQ("Sonari - WARNING!", dialog.GetTitle());
    EXPECT_TRUE(dialog.GetIcon().IsOk());
    EXPECT_EQ("Warning!", dialog.GetHeaderLabel()->GetText());
    EXPECT_EQ(MakeNonregisteredHotKeysMessage({"Mute sound", "Exit"}), dialog.GetMessageLabel()->GetText());
    ASSERT_NE(nullptr, dialog.GetImageLabel());
    EXPECT_GT(dialog.GetImageLabel()->GetBestSize().x, 0) << "the system's warning picture";

    wxButton* edit = GuiDriver::FindButton(dialog, "Edit...");
    wxButton* ignore = GuiDriver::FindButton(dialog, "Ignore");
    // These stop the test before the buttons are dereferenced below, as FindButton is expected to
    // return null when no label matches.
    ASSERT_NE(nullptr, edit);
    ASSERT_NE(nullptr, ignore);
    EXPECT_EQ(wxID_OK, edit->GetId());
    EXPECT_EQ(wxID_CANCEL, ignore->GetId());
    // GetRight is the last column inside the button, so being strictly less means that the two do
    // not overlap.
    EXPECT_LT(edit->GetRect().GetRight(), ignore->GetRect().x);
    // GetRight is x + width - 1, and adding 1 gives the first column past the button. In a client
    // area 400 wide that has to be 390, which leaves a margin of 10 pixels.
    EXPECT_EQ(dialog.GetClientSize().x - 10, ignore->GetRect().GetRight() + 1);
}

// Answers the warning as a user would: clicks the named button, closes the
// window ("") or presses Escape.
void Answer(NonregisteredHotKeysDialog& dialog, const wxString& label) {
    if (label.empty()) {
        dialog.Close();
    } else if (label == "Escape") {
        GuiDriver::PressKey(WXK_ESCAPE);
    } else {
        GuiDriver::Click(*GuiDriver::FindButton(dialog, label));
    }
}

TEST(NonregisteredHotKeysDialogTest, AnswersTrueOnlyForEdit) {
    const struct {
        const char* button;  // "" closes the window, "Escape" presses that key
        bool answer;
    } cases[] = {{"Edit...", true}, {"Ignore", false}, {"", false}, {"Escape", false}};
    for (const auto& c : cases) {
        // Has to exist before the call below, which blocks until the dialog is answered. It is
        // made anew for each case, so its count starts again every time.
        GuiDriver::WhenModal<NonregisteredHotKeysDialog> answer(
            [&](NonregisteredHotKeysDialog& dialog) { Answer(dialog, c.button); });
        EXPECT_EQ(c.answer, ShowNonregisteredHotKeysDialog({"Mute sound"})) << c.button;
        // Three of the four cases expect false, which a function that never showed the dialog
        // would return as well; the count proves that it appeared, and just once.
        EXPECT_EQ(1, answer.Count()) << c.button;
    }
}

}  // namespace
