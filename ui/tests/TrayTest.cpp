// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainMenu.h"
#include "ui/SystemTrayIcon.h"

#include "testing/MainLoop.h"
#include "testing/wx/GuiDriver.h"
#include "ui/TrayPicture.h"
#include "ui/tests/TrayArea.h"
#include "ui/tests/TrayTest.h"

#include <gtest/gtest.h>
#include <wx/timer.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using MainLoop::RunUntil;
using TrayArea::Button;

std::shared_ptr<const TrayPicture> Picture(const char* name) { return std::make_shared<const TrayPicture>(name); }

TEST_F(TrayTest, TheIconShowsInTheTrayAndLeavesWhenHidden) {
    SystemTrayIcon tray(Picture(":/TrayIcon_50"), "Sonari", true);
    EXPECT_TRUE(tray.IsShown());
    ASSERT_FALSE(WaitForIcon().IsEmpty());
    tray.Hide();
    EXPECT_FALSE(tray.IsShown());
    EXPECT_TRUE(RunUntil(TrayArea::ShowsNoIcon));
    tray.Hide();  // hiding a hidden icon does nothing
    tray.Show();
    EXPECT_FALSE(WaitForIcon().IsEmpty());
    tray.Show();  // nor does showing a shown one
    GuiDriver::Settle();
    EXPECT_FALSE(TrayArea::IconPlace().IsEmpty()) << "one icon, in the tray";
}

TEST_F(TrayTest, LeftAndRightClicksEmitTheirSignals) {
    SystemTrayIcon tray(Picture(":/TrayIcon_50"), "Sonari", true);
    std::vector<std::string> signals;
    tray.ConnectLeftButtonDown([&] { signals.push_back("LeftButtonDown"); });
    tray.ConnectMenuRequested([&] { signals.push_back("MenuRequested"); });
    const wxRect icon = WaitForIcon();
    ASSERT_FALSE(icon.IsEmpty());

    TrayArea::Click(icon, Button::Left);
    EXPECT_TRUE(RunUntil([&] { return signals.size() == 1; }));
    TrayArea::Click(icon, Button::Right);
    EXPECT_TRUE(RunUntil([&] { return signals.size() == 2; }));
    GuiDriver::Settle();  // every event of both clicks handled
    EXPECT_EQ((std::vector<std::string>{"LeftButtonDown", "MenuRequested"}), signals);
}

// The right click after it comes through the same queue: once its menu
// request is in, every event of the double click has been handled.
TEST_F(TrayTest, ADoubleClickEmitsLeftButtonDownOnce) {
    SystemTrayIcon tray(Picture(":/TrayIcon_50"), "Sonari", true);
    int pressed = 0;
    bool menuRequested = false;
    tray.ConnectLeftButtonDown([&] { ++pressed; });
    tray.ConnectMenuRequested([&] { menuRequested = true; });
    const wxRect icon = WaitForIcon();
    ASSERT_FALSE(icon.IsEmpty());

    TrayArea::DoubleClick(icon);
    ASSERT_TRUE(RunUntil([&] { return pressed >= 1; }));
    TrayArea::Click(icon, Button::Right);
    ASSERT_TRUE(RunUntil([&] { return menuRequested; }));
    EXPECT_EQ(1, pressed);
}

TEST(MainMenuTest, HoldsItsItemsTheOutputSubmenuAndSeparatorsInOrder) {
    MainMenu menu;
    ASSERT_EQ(7u, menu.GetMenuItemCount());
    const struct {
        int id;
        const char* label;
    } expected[] = {{wxID_HELP, "Help"}, {wxID_PREFERENCES, "Options..."}, {wxID_ABOUT, "About..."},
                    {wxID_SEPARATOR, ""}, {wxID_ANY, "Output device"}, {wxID_SEPARATOR, ""}, {wxID_EXIT, "Exit"}};
    for (size_t i = 0; i < 7; ++i) {
        const wxMenuItem* item = menu.FindItemByPosition(i);
        if (expected[i].id != wxID_ANY) {
            EXPECT_EQ(expected[i].id, item->GetId()) << i;
        }
        EXPECT_EQ(wxString(expected[i].label), item->GetItemLabelText()) << i;
        EXPECT_EQ(i == 3 || i == 5, item->IsSeparator());
        EXPECT_EQ(i == 4, item->IsSubMenu());
        EXPECT_FALSE(item->IsCheckable());
        EXPECT_TRUE(item->IsEnabled());
    }
}

// The submenu's items for a list of outputs: none, one, several, and names a menu would misread.
TEST(MainMenuTest, TheOutputSubmenuHasARadioItemPerOutputWithTheDefaultChecked) {
    const struct {
        std::vector<OutputDevice> outputs;
        std::vector<std::string> labels;  // "*" before the checked one; "-" before a disabled one
    } cases[] = {
        {{}, {"-No output device"}},
        {{{"a", "Speakers", true}}, {"*Speakers"}},
        {{{"a", "Speakers", false}, {"b", "Headphones & Mic", true}, {"c", "HDMI_1", false}},
         {"Speakers", "*Headphones & Mic", "HDMI_1"}},
    };
    for (const auto& c : cases) {
        MainMenu menu(c.outputs);
        const wxMenu* submenu = menu.FindItemByPosition(4)->GetSubMenu();
        ASSERT_NE(nullptr, submenu);
        std::vector<std::string> labels;
        for (const wxMenuItem* item : submenu->GetMenuItems()) {
            EXPECT_EQ(!c.outputs.empty(), item->IsRadio());
            const std::string mark = item->IsCheckable() && item->IsChecked() ? "*" : item->IsEnabled() ? "" : "-";
            labels.push_back(mark + item->GetItemLabelText().utf8_string());
        }
        EXPECT_EQ(c.labels, labels) << labels.size() << " items";
    }
}

TEST(MainMenuTest, ChoosingAnItemEmitsItsSignalOnly) {
    const std::vector<OutputDevice> outputs = {{"sink.a", "Speakers", true}, {"sink.b", "Headphones", false}};
    for (const int id : std::vector<int>{wxID_HELP, wxID_PREFERENCES, wxID_ABOUT, wxID_EXIT, MainMenu::FirstOutputDeviceId + 1}) {
        MainMenu menu(outputs);
        std::vector<std::string> clicked;
        menu.ConnectHelpClicked([&] { clicked.push_back("help"); });
        menu.ConnectOptionsClicked([&] { clicked.push_back("options"); });
        menu.ConnectAboutClicked([&] { clicked.push_back("about"); });
        menu.ConnectExitClicked([&] { clicked.push_back("exit"); });
        menu.ConnectOutputDeviceChosen([&](const std::string& output) { clicked.push_back(output); });
        wxMenu* holder = nullptr;
        menu.FindItem(id, &holder);
        ASSERT_NE(nullptr, holder) << id;
        holder->SendEvent(id, id < MainMenu::FirstOutputDeviceId ? -1 : 1);
        const std::map<int, std::string> expected = {{wxID_HELP, "help"}, {wxID_PREFERENCES, "options"},
                                                     {wxID_ABOUT, "about"}, {wxID_EXIT, "exit"},
                                                     {MainMenu::FirstOutputDeviceId + 1, "sink.b"}};
        EXPECT_EQ(std::vector<std::string>{expected.at(id)}, clicked);
    }
}

// The menu pops up through the tray icon; keys typed into it pick an item or dismiss it.
class MenuPopupTest : public TrayTest {
protected:
    // Pops `menu` up from the tray icon; once it is on screen, types `keys`,
    // and with `submenu`, `submenuKeys` once `keys` have opened it. Returns
    // the entries the menu showed, empty if it never came up.
    std::vector<std::string> PopUpAndType(SystemTrayIcon& tray, MainMenu& menu, const std::vector<std::string>& keys,
                                          wxMenu* submenu = nullptr, const std::vector<std::string>& submenuKeys = {}) {
        std::vector<std::string> shown;
        // Timers run inside the menu's own loop; each waits up to 5 s.
        wxTimer driver, submenuDriver;
        int waited = 0;
        submenuDriver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (TrayArea::ShownEntries(*submenu).empty() && ++waited < 250) return;
            submenuDriver.Stop();
            TrayArea::Type(submenuKeys);
        });
        driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            shown = TrayArea::ShownEntries(menu);
            if (shown.empty() && ++waited < 250) return;
            driver.Stop();
            waited = 0;
            if (submenu) submenuDriver.Start(20);
            TrayArea::Type(keys);
        });
        driver.Start(20);
        tray.PopupMenu(&menu);  // returns when the menu closes
        return shown;
    }

    const std::vector<std::string> mainEntries = {"Help", "Options...", "About...", "", "Output device", "", "Exit"};
};

TEST_F(MenuPopupTest, ThePoppedUpMenuShowsItsSevenEntriesAndReportsTheChoice) {
    SystemTrayIcon tray(Picture(":/TrayIcon_50"), "Sonari", true);
    ASSERT_FALSE(WaitForIcon().IsEmpty());
    MainMenu menu({{"sink.a", "Speakers", true}, {"sink.b", "Headphones", false}});
    std::vector<std::string> clicked;
    menu.ConnectHelpClicked([&] { clicked.push_back("HelpClicked"); });
    menu.ConnectOptionsClicked([&] { clicked.push_back("OptionsClicked"); });
    menu.ConnectAboutClicked([&] { clicked.push_back("AboutClicked"); });
    menu.ConnectExitClicked([&] { clicked.push_back("ExitClicked"); });
    menu.ConnectOutputDeviceChosen([&](const std::string& output) { clicked.push_back(output); });

    EXPECT_EQ(mainEntries, PopUpAndType(tray, menu, {"Escape"})) << "the menu on screen";
    GuiDriver::Settle();  // whatever the closed menu left queued, handled
    EXPECT_TRUE(clicked.empty()) << "a dismissed menu emits nothing";

    EXPECT_EQ(mainEntries, PopUpAndType(tray, menu, {"Down", "Down", "Down", "Return"}));
    EXPECT_TRUE(RunUntil([&] { return !clicked.empty(); }, 2000ms));
    EXPECT_EQ(std::vector<std::string>{"AboutClicked"}, clicked);
}

TEST_F(MenuPopupTest, AnOutputChosenInTheSubmenuIsReportedWithItsId) {
    SystemTrayIcon tray(Picture(":/TrayIcon_50"), "Sonari", true);
    ASSERT_FALSE(WaitForIcon().IsEmpty());
    MainMenu menu({{"sink.a", "Speakers", true}, {"sink.b", "Headphones", false}});
    std::vector<std::string> clicked;
    menu.ConnectOutputDeviceChosen([&](const std::string& output) { clicked.push_back(output); });

    // The submenu opens on its first output; the next one is the second.
    wxMenu* outputs = menu.FindItemByPosition(4)->GetSubMenu();
    EXPECT_EQ(mainEntries, PopUpAndType(tray, menu, {"Down", "Down", "Down", "Down", "Right"}, outputs, {"Down", "Return"}));
    EXPECT_TRUE(RunUntil([&] { return !clicked.empty(); }, 2000ms));
    EXPECT_EQ(std::vector<std::string>{"sink.b"}, clicked);
}

}  // namespace
