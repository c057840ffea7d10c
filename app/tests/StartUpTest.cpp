// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"
#include "app/Application.h"
#include "app/ProductInfo.h"
#include "app/VersionRecord.h"
#include "testing/wx/ModalDialogs.h"
#include "ui/ErrorDialog.h"

#include <gtest/gtest.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>


namespace {

// The texts are copied out while the dialog is still open, so the checks can run after it has
// gone. The flag stays false when no dialog appeared, which tells that case from a dialog with
// empty details.
struct ShownError {
    wxString message;
    wxString details;
    bool shown = false;
};

// Starts an App whose central object fails as `fail` does, and returns what
// the error dialog showed (it is closed as soon as it appears).
template <class Fail>
ShownError StartFailing(Fail fail, bool& started) {
    ShownError shown;
    // This has to be in place before OnInit runs, because the modal dialog would otherwise hold up
    // the very call that opens it.
    GuiDriver::WhenModal<ErrorDialog> closer([&](ErrorDialog& dialog) {
        for (wxWindow* child : dialog.GetChildren()) {
            // Hidden texts are skipped, while the details box is read whether it is visible or
            // not.
            if (auto* text = dynamic_cast<wxStaticText*>(child); text && text->IsShown()) {
                shown.message = text->GetLabel();
            }
            if (auto* box = dynamic_cast<wxTextCtrl*>(child)) shown.details = box->GetValue();
        }
        shown.shown = true;
        dialog.EndModal(wxID_OK);
    });
    // Constructing an App makes it the global wxApp instance, so the test program's own is
    // remembered first.
    wxAppConsole* const testApp = wxApp::GetInstance();
    {
        // The inner block destroys the App before the old instance is put back. The null return
        // only gives the lambda its type, since both tests pass a callable that throws.
        App app([&]() -> std::unique_ptr<Application> { fail(); return nullptr; });
        started = app.OnInit();
    }
    wxApp::SetInstance(testApp);  // an application object unregisters itself when it goes
    return shown;
}

TEST(StartUpTest, AFailedConstructionIsReportedAndEndsTheStart) {
    // Starts as true, so that the false expected below must have come from OnInit.
    bool started = true;
    const ShownError shown = StartFailing(
        [] {
            // The wrapper makes the runtime_error the cause of a CreateError, so the details begin
            // with the outer type and carry the inner message further down.
            Core::WrapFailures<Application::CreateError>([] { throw std::runtime_error("no audio device"); });
        },
        started);
    EXPECT_FALSE(started);
    EXPECT_EQ(1, App::FailedStartStatus());
    ASSERT_TRUE(shown.shown);
    EXPECT_EQ("Sorry, can't run Sonari.", shown.message);
    EXPECT_TRUE(shown.details.StartsWith("Application::CreateError\n")) << shown.details;
    EXPECT_NE(wxNOT_FOUND, shown.details.Find("\n\nno audio device\n")) << shown.details;
}

TEST(StartUpTest, RunningOutOfMemoryHasItsOwnMessageWithoutDetails) {
    bool started = true;
    const ShownError shown = StartFailing([] { throw std::bad_alloc(); }, started);
    EXPECT_FALSE(started);
    ASSERT_TRUE(shown.shown);
    EXPECT_EQ("Sorry, but there is not enough memory to run Sonari.\n\nClosing some applications may fix this problem.",
              shown.message);
    EXPECT_TRUE(shown.details.empty());
}

}  // namespace
