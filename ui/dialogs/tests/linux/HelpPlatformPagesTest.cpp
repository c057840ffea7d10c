// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages as Linux makes them: UTF-8, the note on what X11 lets the
// mouse do, and the note for a Wayland session.
#include "ui/dialogs/HelpPages.h"
#include "ui/dialogs/tests/HelpPageText.h"

#include <gtest/gtest.h>

namespace {

using namespace HelpPageText;

TEST(HelpPagesTest, HowToUsePageIsTheFixedGuideWithTheX11Note) {
    // Clears the variable so that the X11 wording is expected even when the tests run on a Wayland
    // desktop. The object has to outlive the MakeHelpPage call, as its destructor restores the old
    // value.
    const WaylandSession x11(nullptr);
    const wxString expected =
        Head("UTF-8") + GuideStart +
        "<p>&nbsp;&nbsp;&nbsp;&nbsp;With X11, a wheel turn or click made while a mouse button is held also "
        "reaches the window under the pointer; use the modifier keys when that window must not see it."
        "</p>" +
        GuideRest + OptionsLink + "</font></body></html>";
    // The guide is made without any rows; only the hot-key list needs them.
    EXPECT_EQ(expected, MakeHelpPage("howToUsePage", {}));
}

TEST(HelpPagesTest, InAWaylandSessionTheGuideSaysWhatWorksThere) {
    const WaylandSession wayland("wayland-0");
    const wxString page = MakeHelpPage("howToUsePage", {});
    // Starts with the end of the mute paragraph and runs on to "Enjoy:)", so the search checks the
    // place of the note as well as its words.
    const wxString note =
        "Ctrl+Alt+Numpad 0</i>.</p><p>&nbsp;&nbsp;&nbsp;&nbsp;In this Wayland session Sonari runs through XWayland. "
        "Its tray icon with the menu and the wheel over it, the on-screen display and the following of every "
        "volume change work as under X11. The hot keys and the mouse wheel with keys or buttons held reach Sonari "
        "only while a window of an X11 program has the focus, unless the desktop passes them on to X11 programs. "
        "To have keys that work everywhere, bind them in the desktop's own keyboard settings to commands such as "
        "\"sonari --volume-up\"; \"sonari --help\" lists them all.</p><p><font color=#2A63F3><b>Enjoy:)";
    EXPECT_NE(wxString::npos, page.find(note)) << page;
}

TEST(HelpPagesTest, HotKeysPageHoldsTheRowsInAlternatingColours) {
    // Three rows are the fewest that show the colour coming back: white, shaded, white.
    const HelpRows rows = {{"One", "Ctrl + A"}, {"Two", "Ctrl + B"}, {"Three", "Ctrl + C"}};
    EXPECT_EQ(Head("UTF-8") + ThreeRowList, MakeHelpPage("hotKeysPage", rows));
}

}  // namespace
