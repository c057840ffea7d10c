// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/HelpPages.h"
#include "ui/dialogs/HelpRows.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpRowsTest, SeventeenRowsWithKeysAndMouseCombinations) {
    const HelpRows rows = MakeHelpRows(GetDefaultHotKeys(), Modifiers(Modifiers::Ctrl | Modifiers::Alt));
    // An ASSERT and not an EXPECT, because the loop below indexes `rows` by the 17 expected
    // entries and would read past the end of a shorter list.
    ASSERT_EQ(17u, rows.size());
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
        {"Switch to the next output device", "Ctrl + Alt + Multiply"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].first, rows[i].first) << "row " << i + 1;
        EXPECT_EQ(expected[i].second, rows[i].second) << "row " << i + 1;
    }
}

TEST(HelpRowsTest, RowsFollowTheKeysInForceAndTheMouseModifiers) {
    // Only two keys are replaced; the others keep their defaults, so the test can tell a changed
    // row from an untouched one.
    auto keys = GetDefaultHotKeys();
    keys[IncVolume] = KeySequence(Modifiers(Modifiers::Shift | Modifiers::Win), VirtualKey(0x70));  // F1
    keys[Exit] = KeySequence(Modifiers(Modifiers::Ctrl), VirtualKey(0x51));                         // Q
    const HelpRows rows = MakeHelpRows(keys, Modifiers(Modifiers::Shift));
    EXPECT_EQ("Shift + Mouse&nbsp;Wheel", rows[0].second);
    // The modifiers come out as "Win + Shift" although they were combined as Shift | Win: the
    // order in the text is fixed by the formatting, as a set of flags has none.
    EXPECT_EQ("Win + Shift + F1, Shift + Left&nbsp;Button", rows[1].second);
    // The two halves have separate sources: the key is still the default Ctrl + Alt + Subtract,
    // while the mouse button follows the Shift passed in.
    EXPECT_EQ("Ctrl + Alt + Subtract, Shift + Right&nbsp;Button", rows[2].second);
    EXPECT_EQ("Ctrl + Q", rows[15].second);
}

// Keys in the desktop's own words are text, not markup.
TEST(HelpRowsTest, KeyTextsFromTheDesktopAreEscaped) {
    // The texts not set here stay empty; only the two rows that are filled in are checked.
    std::array<wxString, HotKeyCount> texts;
    texts[IncVolume] = "Ctrl+Alt+<";
    texts[Exit] = "Meta+&\"Q\">";
    const HelpRows rows = MakeHelpRows(texts, Modifiers(Modifiers::Ctrl));
    // The desktop's text is escaped but otherwise kept, without spaces around its plus signs. The
    // mouse part is markup already, so its &nbsp; must not be escaped a second time.
    EXPECT_EQ("Ctrl+Alt+&lt;, Ctrl + Left&nbsp;Button", rows[1].second);
    EXPECT_EQ("Meta+&amp;&quot;Q&quot;&gt;", rows[15].second);
}

TEST(HelpPagesTest, RowsAlternateFromWhite) {
    const HelpRows rows = MakeHelpRows(GetDefaultHotKeys(), Modifiers(Modifiers::Ctrl | Modifiers::Alt));
    const wxString page = MakeHelpPage("hotKeysPage", rows);
    std::vector<wxString> colours;
    // "<tr bgcolor=#" is 13 characters long, so the six colour digits start at `at` + 13.
    // Searching on from `at` + 1 moves past the row just found.
    for (size_t at = page.find("<tr bgcolor=#"); at != wxString::npos; at = page.find("<tr bgcolor=#", at + 1))
        colours.push_back(page.substr(at + 13, 6));
    ASSERT_EQ(17u, colours.size());
    EXPECT_EQ("ffffff", colours.front());
    // With an odd number of rows the last has the colour of the first: row 17 is white and row 16,
    // Exit, is shaded, as the next check spells out.
    EXPECT_EQ("ffffff", colours.back());
    EXPECT_NE(wxString::npos, page.find("<tr bgcolor=#f6faff><td>Exit</td><td>Ctrl&nbsp;+&nbsp;Alt&nbsp;+&nbsp;Z</td></tr>"
                                        "<tr bgcolor=#ffffff><td>Switch to the next output device</td>"
                                        "<td>Ctrl&nbsp;+&nbsp;Alt&nbsp;+&nbsp;Multiply</td></tr></table>"));
}

TEST(HelpPagesTest, PercentSignsInRowsStayAsTheyAre) {
    // Texts such as "%1%" look like numbered placeholders. If the page were filled in by repeated
    // replacement, a row holding one could be overwritten by a later value.
    const HelpRows rows = {{"Up by 5%", "%1% and %2%"}, {"%3%", "100%"}};
    const wxString page = MakeHelpPage("hotKeysPage", rows);
    EXPECT_NE(wxString::npos, page.find("<tr bgcolor=#ffffff><td>Up by 5%</td><td>%1% and %2%</td></tr>"
                                        "<tr bgcolor=#f6faff><td>%3%</td><td>100%</td></tr></table>"));
}

TEST(HelpPagesTest, OtherNamesGiveNoPage) {
    // Names are matched exactly: a different case or a trailing space is enough to get an empty
    // page, even though a row is supplied.
    for (const char* name : {"", "HotKeysPage", "emit:OptionsLinkClicked", "http://localhost/", "howToUsePage "})
        EXPECT_EQ("", MakeHelpPage(name, {{"a", "b"}})) << name;
}

TEST(HelpPagesTest, JapaneseAndChineseTextMayBreakAfterItsStops) {
    // A space is added after a wide stop only when more text follows: "音量を、最大に。次" gains two, while
    // "下！" at the end of its text gains none. A closing bracket counts as a stop, an opening one
    // does not.
    const struct {
        const char* html;
        const char* broken;
    } cases[] = {
        {"音量を、最大に。次", "音量を、 最大に。 次"},
        {"左，右；上：下！", "左， 右； 上： 下！"},
        {"「ボタン」を押す", "「ボタン」 を押す"},
        {"终了。</p>", "终了。</p>"},        // before a tag: nothing to break
        {"终了。 次", "终了。 次"},           // a space already there
        {"Ctrl+Alt, then 5. Done", "Ctrl+Alt, then 5. Done"},  // other scripts untouched
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.broken, WithBreaksAfterWideStops(wxString::FromUTF8(c.html)).utf8_string()) << c.html;
}

}  // namespace
