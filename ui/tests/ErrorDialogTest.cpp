// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ErrorDialog.h"
#include "ui/ReportError.h"

#include "testing/wx/ModalDialogs.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/textctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Checks the ErrorDialog's buttons, sizes and details box, its modal run, and how ReportError
// treats a failure that is already on screen. The helpers find the controls from outside, by type
// or by window name. A call that opens a modal dialog does not return until it closes, so those
// tests set up a watcher first, which acts on the dialog and ends it from inside its loop.
std::vector<wxButton*> Buttons(wxWindow& dialog) {
    std::vector<wxButton*> buttons;
    for (wxWindow* child : dialog.GetChildren()) {
        // The cast gives null for children of other types, which leaves them out.
        if (auto* button = dynamic_cast<wxButton*>(child)) buttons.push_back(button);
    }
    return buttons;
}

// Null when the dialog has no window of that name, which is how the tests recognise a dialog
// without details.
wxTextCtrl* DetailsBox(wxWindow& dialog) { return dynamic_cast<wxTextCtrl*>(dialog.FindWindow("text")); }

TEST(ErrorDialogTest, WithoutDetailsOnlyTheMessageAndACentredOk) {
    // An empty error string means that there are no details, so neither the box nor its toggle
    // button is created.
    ErrorDialog dialog("Sorry, can't run Sonari.", Core::ErrorString());
    dialog.Show();
    const std::vector<wxButton*> buttons = Buttons(dialog);
    ASSERT_EQ(1u, buttons.size());
    EXPECT_EQ(wxID_OK, buttons[0]->GetId());
    EXPECT_EQ(nullptr, DetailsBox(dialog));

    const wxRect ok = buttons[0]->GetRect();
    const int centre = dialog.GetClientSize().x / 2;
    EXPECT_NEAR(centre, ok.x + ok.width / 2, 6);
}

TEST(ErrorDialogTest, DetailsStartHiddenAndToggleBackToTheFirstSize) {
    ErrorDialog dialog("Can't increase volume level.", "VolumeControl::SetLevelError\nshort");
    dialog.Show();
    wxTextCtrl* box = DetailsBox(dialog);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(wxSize(300, 100), box->GetMinSize());
    EXPECT_FALSE(box->IsShown());

    const std::vector<wxButton*> buttons = Buttons(dialog);
    ASSERT_EQ(2u, buttons.size());
    // Picks the button that is not OK, so the test does not depend on the order in which they were
    // created.
    wxButton* toggle = buttons[0]->GetId() == wxID_OK ? buttons[1] : buttons[0];
    EXPECT_EQ("Show details", toggle->GetLabel());
    // Taken while the details are hidden; the second toggle must bring back exactly this size.
    const wxSize initial = dialog.GetSize();

    dialog.ToggleDetails();
    EXPECT_TRUE(box->IsShown());
    EXPECT_EQ("Hide details", toggle->GetLabel());
    // The box is at least 100 high, and the dialog must grow by more than that instead of
    // squeezing its other contents.
    EXPECT_GT(dialog.GetSize().y, initial.y + 100);

    dialog.ToggleDetails();
    EXPECT_FALSE(box->IsShown());
    EXPECT_EQ("Show details", toggle->GetLabel());
    EXPECT_EQ(initial, dialog.GetSize());
}

TEST(ErrorDialogTest, WideDetailsAreCappedAt500By250) {
    // 400 of a wide letter on each of 40 lines exceeds both limits, so width and height are capped
    // together.
    const std::string wide(400, 'W');
    std::string details;
    for (int i = 0; i < 40; ++i) details += wide + "\n";
    ErrorDialog dialog("Can't apply all settings.", Core::ErrorString(details));
    wxTextCtrl* box = DetailsBox(dialog);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(wxSize(500, 250), box->GetMinSize());
    // Lines wider than the capped box have to be reachable by scrolling sideways.
    EXPECT_TRUE(box->HasFlag(wxHSCROLL));
}

TEST(ErrorDialogTest, ShowErrorDialogRunsModallyAndReturnsWhenClosed) {
    // Must exist before ShowErrorDialog is called, since that call blocks until something ends the
    // dialog.
    GuiDriver::WhenModal<ErrorDialog> closer([](ErrorDialog& dialog) { dialog.EndModal(wxID_OK); });
    ShowErrorDialog("Sorry, can't run Sonari.", "Application::CreateError\n");
    EXPECT_EQ(1, closer.Count());
}

// Matches on type and message, so that each watcher takes just its own dialog when two are open.
// The message pointer is kept, not copied, so the text must outlive the watcher.
std::function<bool(wxDialog&)> ErrorDialogSaying(const char* message) {
    return [message](wxDialog& dialog) {
        const auto* error = dynamic_cast<ErrorDialog*>(&dialog);
        return error && error->GetMessage() == message;
    };
}

// A hot key pressed again while its failure is on screen: the repeat goes to
// the log instead of a second dialog; a different failure is still shown.
// Each watcher has its own timer, so the inner dialog is closed from inside the outer one's step.
TEST(ReportErrorTest, TheSameFailureWhileItsDialogIsOpenOpensNoSecondDialog) {
    const char* increase = "Can't increase volume level.";
    const char* mute = "Can't mute sound.";
    std::vector<std::string> opened;
    bool repeat = true;
    GuiDriver::ModalWatcher inner(ErrorDialogSaying(mute), [&](wxDialog& dialog) {
        opened.push_back(mute);
        // Both dialogs are open at this point, so both of these reports are repeats and go to the
        // log.
        ReportError(mute, Core::ErrorString("VolumeControl::MuteError\n"));
        ReportError(increase, Core::ErrorString("VolumeControl::SetLevelError\n"));
        dialog.EndModal(wxID_OK);
    });
    GuiDriver::ModalWatcher outer(ErrorDialogSaying(increase), [&](wxDialog& dialog) {
        opened.push_back(increase);
        // Only the first opening reports again; when the dialog is opened once more at the end,
        // this step just closes it.
        if (repeat) {
            repeat = false;
            ReportError(increase, Core::ErrorString("VolumeControl::SetLevelError\n"));
            // A different failure, so a second dialog opens, and this call returns only after the
            // inner watcher has closed it.
            ReportError(mute, Core::ErrorString("VolumeControl::MuteError\n"));
        }
        dialog.EndModal(wxID_OK);
    });
    testing::internal::CaptureStderr();
    ReportError(increase, Core::ErrorString("VolumeControl::SetLevelError\n"));
    const std::string log = testing::internal::GetCapturedStderr();

    // Four reports were made while a dialog was open, yet only one of them opened another.
    EXPECT_EQ((std::vector<std::string>{increase, mute}), opened);
    for (const std::string message : {increase, mute}) {
        std::size_t count = 0;
        for (std::size_t at = log.find(message); at != std::string::npos; at = log.find(message, at + 1)) ++count;
        // The increase failure is repeated once from each dialog, which makes two log entries; the
        // mute failure is repeated only from its own, which makes one.
        EXPECT_EQ((message == increase ? 2u : 1u), count) << "logged repeats of " << message << " in:\n" << log;
    }

    // Once closed, the same failure opens its dialog again.
    ReportError(increase, Core::ErrorString());
    // The third entry comes from the report just made: closing a dialog must forget its failure.
    EXPECT_EQ(3u, opened.size());
}

}  // namespace
