// SPDX-License-Identifier: GPL-3.0-or-later
// Texts stay readable under whatever theme the desktop uses (run under the
// default theme and under a dark one): labels on the small dialogs' own light
// painting keep a dark colour, and coloured texts on the theme's background
// read against that background.
#include "testing/wx/GuiDriver.h"
#include "ui/ThemeColours.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/NonregisteredHotKeysDialog.h"
#include "ui/dialogs/TextLabel.h"
#include "ui/options/EditHotKeyDialog.h"
#include "ui/options/OptionsDialog.h"

#include <gtest/gtest.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include <functional>

namespace {

void ForEachWindow(wxWindow& root, const std::function<void(wxWindow&)>& visit) {
    visit(root);
    for (wxWindow* child : root.GetChildren()) ForEachWindow(*child, visit);
}

// The painted dialogs: every label against the lightest and the darkest
// colour of the painting (white panel, #E0EAFF top of the gradient).
void ExpectLabelsReadableOnThePainting(wxWindow& dialog) {
    int labels = 0;
    ForEachWindow(dialog, [&](wxWindow& window) {
        auto* label = dynamic_cast<TextLabel*>(&window);
        if (!label) return;
        ++labels;
        for (const wxColour& painted : {*wxWHITE, wxColour(0xE0, 0xEA, 0xFF)}) {
            EXPECT_GE(ContrastRatio(label->GetForegroundColour(), painted), 4.5)
                << label->GetText() << ": " << label->GetForegroundColour().GetAsString(wxC2S_HTML_SYNTAX);
        }
    });
    EXPECT_GT(labels, 0);
}

TEST(ReadableText, PaintedDialogsKeepTheirLabelsDark) {
    AboutDialog about(wxBitmap(32, 32, 32), "Sonari", "1.7.1", wxGetTranslation(AboutNoticeLine),
                      wxGetTranslation(AboutAddressLine));
    ExpectLabelsReadableOnThePainting(about);
    NonregisteredHotKeysDialog warning({"Mute sound"});
    ExpectLabelsReadableOnThePainting(warning);
    EditHotKeyDialog edit(nullptr, "Mute sound", KeySequence(Modifiers(Modifiers::Ctrl), VirtualKey('M')));
    ExpectLabelsReadableOnThePainting(edit);
}

// The options pages use the theme's background: a text given a colour of its
// own must still stand out from it (3:1, the least for any text).
TEST(ReadableText, ColouredTextsOnTheOptionsPagesStandOutFromTheTheme) {
    OptionsDialog dialog;
    const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    int coloured = 0;
    ForEachWindow(dialog, [&](wxWindow& window) {
        auto* text = dynamic_cast<wxStaticText*>(&window);
        if (!text || !text->UseForegroundColour()) return;
        ++coloured;
        EXPECT_GE(ContrastRatio(text->GetForegroundColour(), background), 3.0)
            << text->GetLabel() << ": " << text->GetForegroundColour().GetAsString(wxC2S_HTML_SYNTAX) << " on "
            << background.GetAsString(wxC2S_HTML_SYNTAX);
    });
    EXPECT_GE(coloured, 3) << "the headings and the warning of the mouse page";
}

}  // namespace
