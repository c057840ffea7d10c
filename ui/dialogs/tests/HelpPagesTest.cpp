// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/HelpPages.h"
#include "ui/dialogs/HelpRows.h"

#include <gtest/gtest.h>
#include <wx/utils.h>

namespace {

const wxString Head =
    "<html><header><meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/></header>"
    "<body style={font-family: Helvetica, Tahoma, Verdana, sans-serif; font-size: 12px}>"
    "<font color=#001b6c><center><h3><font color=#2A63F3>";

const wxString OptionsLink =
    "<p>You can change any hot-key with <a href='emit:OptionsLinkClicked'>\"Options\"</a> dialog.</p>";

TEST(HelpRowsTest, SixteenRowsWithKeysAndMouseCombinations) {
    const HelpRows rows = MakeHelpRows(GetDefaultHotKeys(), Modifiers(Modifiers::Ctrl | Modifiers::Alt));
    ASSERT_EQ(16u, rows.size());
    const std::vector<HelpRow> expected = {
        {"Volume Up/Down", "Ctrl + Alt + Mouse&nbsp;Wheel"},
        {"Increase volume", "Ctrl + Alt + Add, Ctrl + Alt + Left&nbsp;Button"},
        {"Decrease volume", "Ctrl + Alt + Subtract, Ctrl + Alt + Right&nbsp;Button"},
        {"Set volume to 10% of maximal level", "Ctrl + Alt + 1"},
        {"Set volume to 20% of maximal level", "Ctrl + Alt + 2"},
        {"Set volume to 30% of maximal level", "Ctrl + Alt + 3"},
        {"Set volume to 40% of maximal level", "Ctrl + Alt + 4"},
        {"Set volume to 50% of maximal level", "Ctrl + Alt + 5"},
        {"Set volume to 60% of maximal level", "Ctrl + Alt + 6"},
        {"Set volume to 70% of maximal level", "Ctrl + Alt + 7"},
        {"Set volume to 80% of maximal level", "Ctrl + Alt + 8"},
        {"Set volume to 90% of maximal level", "Ctrl + Alt + 9"},
        {"Set maximal volume level", "Ctrl + Alt + 0"},
        {"Mute sound", "Ctrl + Alt + Numpad 0, Ctrl + Alt + Middle&nbsp;Button"},
        {"Show Options dialog", "Ctrl + Alt + O"},
        {"Exit", "Ctrl + Alt + Z"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, rows[i].first) << "row " << i + 1;
        EXPECT_EQ(expected[i].second, rows[i].second) << "row " << i + 1;
    }
}

TEST(HelpRowsTest, RowsFollowTheKeysInForceAndTheMouseModifiers) {
    auto keys = GetDefaultHotKeys();
    keys[IncVolume] = KeySequence(Modifiers(Modifiers::Shift | Modifiers::Win), VirtualKey(0x70));  // F1
    keys[Exit] = KeySequence(Modifiers(Modifiers::Ctrl), VirtualKey(0x51));                         // Q
    const HelpRows rows = MakeHelpRows(keys, Modifiers(Modifiers::Shift));
    EXPECT_EQ("Shift + Mouse&nbsp;Wheel", rows[0].second);
    EXPECT_EQ("Win + Shift + F1, Shift + Left&nbsp;Button", rows[1].second);
    EXPECT_EQ("Ctrl + Alt + Subtract, Shift + Right&nbsp;Button", rows[2].second);
    EXPECT_EQ("Ctrl + Q", rows[15].second);
}

// Sets or clears WAYLAND_DISPLAY for as long as it lives, as the caller's desktop may have it.
class WaylandSession {
public:
    explicit WaylandSession(const char* display) : had_(wxGetEnv("WAYLAND_DISPLAY", &old_)) {
        display ? wxSetEnv("WAYLAND_DISPLAY", display) : wxUnsetEnv("WAYLAND_DISPLAY");
    }
    ~WaylandSession() { had_ ? wxSetEnv("WAYLAND_DISPLAY", old_) : wxUnsetEnv("WAYLAND_DISPLAY"); }

private:
    wxString old_;
    bool had_;
};

TEST(HelpPagesTest, HowToUsePageIsTheFixedGuideWithTheX11Note) {
    const WaylandSession x11(nullptr);
    const wxString expected =
        Head +
        "How To Use</font></h3></center><p><font color=#2A63F3><b>1. Using mouse wheel as volume control."
        "</b></font></p><p>&nbsp;&nbsp;&nbsp;&nbsp;Press and hold down <i>Left (or Right) Mouse Button</i> "
        "(or <i>Ctrl+Alt</i> key sequence) \t\t\t\tthen just scroll mouse wheel to adjust volume level."
        "</p><p>&nbsp;&nbsp;&nbsp;&nbsp;With X11, a wheel turn or click made while a mouse button is held also "
        "reaches the window under the pointer; use the modifier keys when that window must not see it."
        "</p><p><font color=#2A63F3><b>2. Seting volume level by single press of hot key.</b></font></p>"
        "<p>&nbsp;&nbsp;&nbsp;&nbsp;To set volume level by only single press of hotkey you can use "
        "<i>Ctrl+Alt+&lt;Number&gt;</i> key sequence. Where is the <i>&lt;Number&gt;</i> is a one of keys with "
        "numbers from \"1\" to \"9\" or \"0\". Thus, the hot key ending with \"1\" sets the volume to 10% of the "
        "maximum, the hot key, ending with \"2\" sets the volume to 20% of the maximum and so on. The hot key "
        "ending with \"0\" key sets the maximum volume level.</p><p>&nbsp;&nbsp;&nbsp;&nbsp;For example, to set "
        "volume to 50% from maximal level just press <i>Ctrl+Alt+5</i> hotkey.</p><p><font color=#2A63F3><b>3. "
        "And one more way to control the volume.</b></font></p><p>&nbsp;&nbsp;&nbsp;&nbsp;Use "
        "<i>Ctrl+Alt+Add</i> hotkey to increase the volume, and <i>Ctrl+Alt+Subtract</i> to decrease.</p><p>"
        "&nbsp;&nbsp;&nbsp;&nbsp;If you want to mute sound press <i>Ctrl+Alt+Numpad 0</i>.</p><p><font "
        "color=#2A63F3><b>Enjoy:)</b></font></p><p>All available hot keys you can see on "
        "<a href='hotKeysPage'>\"Hot-key list\"</a> page.</p>" +
        OptionsLink + "</font></body></html>";
    EXPECT_EQ(expected, MakeHelpPage("howToUsePage", {}));
}

TEST(HelpPagesTest, InAWaylandSessionTheGuideSaysWhatWorksThere) {
    const WaylandSession wayland("wayland-0");
    const wxString page = MakeHelpPage("howToUsePage", {});
    const wxString note =
        "Ctrl+Alt+Numpad 0</i>.</p><p>&nbsp;&nbsp;&nbsp;&nbsp;In this Wayland session Sonari runs through XWayland. "
        "Its tray icon with the menu and the wheel over it, the on-screen display and the following of every "
        "volume change work as under X11. The hot keys and the mouse wheel with keys or buttons held reach Sonari "
        "only while a window of an X11 program has the focus, unless the desktop passes them on to X11 programs."
        "</p><p><font color=#2A63F3><b>Enjoy:)";
    EXPECT_NE(wxString::npos, page.find(note)) << page;
}

TEST(HelpPagesTest, HotKeysPageHoldsTheRowsInAlternatingColours) {
    const HelpRows rows = {{"One", "Ctrl + A"}, {"Two", "Ctrl + B"}, {"Three", "Ctrl + C"}};
    const wxString expected =
        Head +
        "Hot-Key List</font></h3><p><table cellpadding='3' border='0' cellspacing='2'><th bgcolor=#2B9900><b>"
        "<font color=#ffffff>Command</font></b></th><th bgcolor=#2B9900><b><font color=#ffffff>Hot-key</font>"
        "</b></th>"
        "<tr bgcolor=#ffffff><td>One</td><td>Ctrl + A</td></tr>"
        "<tr bgcolor=#f6faff><td>Two</td><td>Ctrl + B</td></tr>"
        "<tr bgcolor=#ffffff><td>Three</td><td>Ctrl + C</td></tr>"
        "</table></p></center>" +
        OptionsLink + "<p>Back to <a href='howToUsePage'>\"How To Use\"</a> page.</p></font></body></html>";
    EXPECT_EQ(expected, MakeHelpPage("hotKeysPage", rows));
}

TEST(HelpPagesTest, SixteenRowsStartWhiteAndEndPale) {
    const HelpRows rows = MakeHelpRows(GetDefaultHotKeys(), Modifiers(Modifiers::Ctrl | Modifiers::Alt));
    const wxString page = MakeHelpPage("hotKeysPage", rows);
    std::vector<wxString> colours;
    for (size_t at = page.find("<tr bgcolor=#"); at != wxString::npos; at = page.find("<tr bgcolor=#", at + 1))
        colours.push_back(page.substr(at + 13, 6));
    ASSERT_EQ(16u, colours.size());
    EXPECT_EQ("ffffff", colours.front());
    EXPECT_EQ("f6faff", colours.back());
    EXPECT_NE(wxString::npos, page.find("<tr bgcolor=#f6faff><td>Exit</td><td>Ctrl + Alt + Z</td></tr></table>"));
}

TEST(HelpPagesTest, PercentSignsInRowsStayAsTheyAre) {
    const HelpRows rows = {{"Up by 5%", "%1% and %2%"}, {"%3%", "100%"}};
    const wxString page = MakeHelpPage("hotKeysPage", rows);
    EXPECT_NE(wxString::npos, page.find("<tr bgcolor=#ffffff><td>Up by 5%</td><td>%1% and %2%</td></tr>"
                                        "<tr bgcolor=#f6faff><td>%3%</td><td>100%</td></tr></table>"));
}

TEST(HelpPagesTest, OtherNamesGiveNoPage) {
    for (const char* name : {"", "HotKeysPage", "emit:OptionsLinkClicked", "http://localhost/", "howToUsePage "})
        EXPECT_EQ("", MakeHelpPage(name, {{"a", "b"}})) << name;
}

}  // namespace
