// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestCatalogue.h"
#include "testing/wx/GuiDriver.h"
#include "testing/wx/ModalDialogs.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/ImageLabel.h"
#include "ui/dialogs/TextLabel.h"

#include <gtest/gtest.h>
#include <wx/button.h>

namespace {

// Checks the about box: its title, its texts with and without a translation, the place of its logo
// and its OK button. The fixture reads the message through the dialog's message label and resets
// the catalogue after each test, since the catalogue chosen by UseTestCatalogue outlives the
// dialog under test. The version text is tested apart, without a dialog.
const wxString Notice = AboutNoticeLine;
const wxString Address = AboutAddressLine;

class AboutDialogTest : public testing::Test {
protected:
    // Without this, a translated title or credit could leak into the next test.
    void TearDown() override { UseTestCatalogue(""); }

    static wxString Message(const AboutDialog& dialog) { return dialog.GetMessageLabel()->GetText(); }
};

TEST_F(AboutDialogTest, LogoNameVersionNoticeAddressAndOneOk) {
    AboutDialog dialog(wxBitmap(32, 32, 32), "Sonari", MakeVersionText(1, 7, 1), Notice, Address);
    EXPECT_EQ("About Sonari", dialog.GetTitle());
    EXPECT_EQ("Sonari 1.7.1", dialog.GetHeaderLabel()->GetText());
    EXPECT_EQ(Notice + "\n" + Address, Message(dialog)) << "two lines without a catalogue";
    // The label's best size is that of the bitmap passed in.
    EXPECT_EQ(wxSize(32, 32), dialog.GetImageLabel()->GetBestSize());
    wxButton* ok = GuiDriver::FindButton(dialog, "OK");
    ASSERT_NE(nullptr, ok);
    EXPECT_EQ(wxID_OK, ok->GetId());
    // The logo's column lies to the left of the text column.
    EXPECT_LT(dialog.GetImageLabel()->GetPosition().x, dialog.GetHeaderLabel()->GetPosition().x);
}

TEST_F(AboutDialogTest, TranslatorLineOnlyWhenTheCatalogueCreditsSomeone) {
    struct Case {
        const char* catalogue;
        wxString translatorLine;
        wxString title;
    };
    // The cases keep title and credit apart: "other" translates the title yet credits nobody, so a
    // translated interface alone must not bring up the line.
    const Case cases[] = {
        {"credit", wxString::FromUTF8("Übersetzung: Erika Mustermann"), wxString::FromUTF8("Über Sonari")},
        {"none", "", "About Sonari"},
        {"other", "", wxString::FromUTF8("Über Sonari")},
        {"", "", "About Sonari"},
    };
    for (const Case& c : cases) {
        // Switched before the dialog is built, so that its title and message are made under this
        // catalogue.
        UseTestCatalogue(c.catalogue);
        EXPECT_EQ(c.translatorLine, GetTranslatorLine()) << c.catalogue;
        AboutDialog dialog(wxBitmap(32, 32, 32), "Sonari", "1.7.1", Notice, Address);
        // A credit follows the address after one blank line; without a credit, not even the blank
        // line is added.
        const wxString expected =
            Notice + "\n" + Address + (c.translatorLine.empty() ? wxString() : "\n\n" + c.translatorLine);
        EXPECT_EQ(expected, Message(dialog)) << c.catalogue;
        EXPECT_EQ(c.title, dialog.GetTitle()) << c.catalogue;
    }
}

TEST(VersionTextTest, ThirdNumberOnlyWhenNotZero) {
    EXPECT_EQ("1.7.1", MakeVersionText(1, 7, 1));
    // Only the third number is dropped when it is zero; the zero in 2.0.12 below stays.
    EXPECT_EQ("1.7", MakeVersionText(1, 7, 0));
    EXPECT_EQ("2.0.12", MakeVersionText(2, 0, 12));
}

TEST_F(AboutDialogTest, OkEndsTheRun) {
    AboutDialog dialog(wxBitmap(32, 32, 32), "Sonari", "1.7.1", Notice, Address);
    // The click is passed in as a callback because the modal run blocks until something ends it.
    EXPECT_EQ(wxID_OK, GuiDriver::RunModal(dialog, [&] { GuiDriver::Click(*GuiDriver::FindButton(dialog, "OK")); }));
}

}  // namespace
