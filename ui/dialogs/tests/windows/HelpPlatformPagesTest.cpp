// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages as Windows makes them: narrow text declared in the active
// ANSI code page, and the note on where to find the icon, whatever session
// variables are set.
#include "ui/dialogs/HelpPages.h"
#include "ui/dialogs/tests/HelpPageText.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using namespace HelpPageText;

wxString AnsiCharset() { return wxString::Format("windows-%u", GetACP()); }

TEST(HelpPagesTest, HowToUsePageIsTheFixedGuideInTheAnsiCodePage) {
    wxString guide = GuideRest;
    const wxString enjoy = "<p><font color=#2A63F3><b>Enjoy:)";
    guide.insert(guide.find(enjoy),
                 "<p>&nbsp;&nbsp;&nbsp;&nbsp;Windows may keep the Sonari icon among the hidden icons of the taskbar: "
                 "click the arrow beside the clock to see it. To keep it in view, drag it from there onto the "
                 "taskbar, or switch it on in the taskbar's settings, where Windows lists the icons it may "
                 "hide.</p>");
    for (const char* display : {static_cast<const char*>(nullptr), "wayland-0"}) {
        const WaylandSession session(display);
        EXPECT_EQ(Head(AnsiCharset()) + GuideStart + guide + OptionsLink + "</font></body></html>",
                  MakeHelpPage("howToUsePage", {}))
            << (display ? display : "no WAYLAND_DISPLAY");
    }
}

TEST(HelpPagesTest, HotKeysPageHoldsTheRowsInAlternatingColours) {
    const HelpRows rows = {{"One", "Ctrl + A"}, {"Two", "Ctrl + B"}, {"Three", "Ctrl + C"}};
    EXPECT_EQ(Head(AnsiCharset()) + ThreeRowList, MakeHelpPage("hotKeysPage", rows));
}

}  // namespace
