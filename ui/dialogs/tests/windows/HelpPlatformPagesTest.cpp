// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages as Windows makes them: narrow text declared in the active
// ANSI code page, and no note, whatever session variables are set.
#include "ui/dialogs/HelpPages.h"
#include "ui/dialogs/tests/HelpPageText.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using namespace HelpPageText;

wxString AnsiCharset() { return wxString::Format("windows-%u", GetACP()); }

TEST(HelpPagesTest, HowToUsePageIsTheFixedGuideInTheAnsiCodePage) {
    for (const char* display : {static_cast<const char*>(nullptr), "wayland-0"}) {
        const WaylandSession session(display);
        EXPECT_EQ(Head(AnsiCharset()) + GuideStart + GuideRest + OptionsLink + "</font></body></html>",
                  MakeHelpPage("howToUsePage", {}))
            << (display ? display : "no WAYLAND_DISPLAY");
    }
}

TEST(HelpPagesTest, HotKeysPageHoldsTheRowsInAlternatingColours) {
    const HelpRows rows = {{"One", "Ctrl + A"}, {"Two", "Ctrl + B"}, {"Three", "Ctrl + C"}};
    EXPECT_EQ(Head(AnsiCharset()) + ThreeRowList, MakeHelpPage("hotKeysPage", rows));
}

}  // namespace
