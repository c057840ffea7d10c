// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainMenu.h"
#include "ui/SystemTrayIcon.h"

#include "XWindows.h"
#include "testing/MainLoop.h"
#include "testing/Shell.h"
#include "testing/wx/GuiDriver.h"
#include "ui/TrayPicture.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/timer.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using MainLoop::RunUntil;

std::vector<unsigned long> EmbeddedIcons() { return XWindows::XEmbedClients(); }

bool InHeadlessSession() { return std::getenv("SONARI_SESSION_DIR") != nullptr; }

// Whether scripts/headless-session was told to start no tray host.
bool SessionHasNoTray() {
    const char* noTray = std::getenv("SONARI_SESSION_NO_TRAY");
    return noTray && std::string(noTray) == "1";
}

class TrayTest : public testing::Test {
protected:
    void SetUp() override {
        if (wxTaskBarIcon::IsAvailable()) return;
        if (!InHeadlessSession()) GTEST_SKIP() << "no tray host on this display (not in a headless session)";
        if (SessionHasNoTray()) GTEST_SKIP() << "the session runs without a tray host (SONARI_SESSION_NO_TRAY=1)";
        FAIL() << "the headless session started a tray host, yet no tray is available; see the logs in "
               << std::getenv("SONARI_SESSION_DIR") << "/log";
    }

    // Waits for our one icon to be embedded in the tray host and returns its window.
    unsigned long WaitForIcon() {
        std::vector<unsigned long> icons;
        RunUntil([&] {
            icons = EmbeddedIcons();
            return icons.size() == 1 && XWindows::Geometry(icons[0]).width > 1;
        });
        return icons.size() == 1 ? icons[0] : 0;
    }

    void Click(unsigned long icon, int button) {
        const std::string command = "xdotool mousemove --window " + std::to_string(icon) + " 4 4 click " +
                                    std::to_string(button);
        ASSERT_TRUE(Shell(command));
    }
};

TEST_F(TrayTest, TheIconEmbedsInTheTrayAndLeavesWhenHidden) {
    SystemTrayIcon tray(std::make_shared<const TrayPicture>(":/TrayIcon_50"), "Sonari", true);
    EXPECT_TRUE(tray.IsShown());
    const unsigned long icon = WaitForIcon();
    ASSERT_NE(0u, icon);
    EXPECT_NE(XWindows::Root(), XWindows::ParentOf(icon)) << "reparented into the tray";
    tray.Hide();
    EXPECT_FALSE(tray.IsShown());
    EXPECT_TRUE(RunUntil([] { return EmbeddedIcons().empty(); }));
    tray.Hide();  // hiding a hidden icon does nothing
    tray.Show();
    EXPECT_NE(0u, WaitForIcon());
    tray.Show();  // nor does showing a shown one
    EXPECT_EQ(1u, EmbeddedIcons().size());
}

// The session's tray is 24 pixels high (22 inside its border, depending on
// the tray's layout): the picture drawn for that size fills it, square, where
// a 16-pixel picture would sit in a 16-pixel-wide slot.
TEST_F(TrayTest, ThePictureFillsTheTraysHeight) {
    const auto picture = std::make_shared<const TrayPicture>(":/TrayIcon_100");
    SystemTrayIcon tray(picture, "Sonari", true);
    const unsigned long icon = WaitForIcon();
    ASSERT_NE(0u, icon);
    const auto square = [&] {
        const auto geometry = XWindows::Geometry(icon);
        return geometry.width == geometry.height && geometry.width > 16;
    };
    ASSERT_TRUE(RunUntil(square)) << XWindows::Geometry(icon).width << " x " << XWindows::Geometry(icon).height;
    const int size = XWindows::Geometry(icon).width;
    // The green base line of the picture drawn for that size runs along its bottom row, to the right edge.
    const wxImage drawn = picture->At(size);
    EXPECT_GT(drawn.GetGreen(size - 4, size - 1), 150);
    EXPECT_TRUE(RunUntil([&] { return (XWindows::PixelAt(icon, size - 4, size - 1) >> 8 & 0xff) > 150; }))
        << std::hex << XWindows::PixelAt(icon, size - 4, size - 1);
}

// A toolkit status icon docked after the hidden one's picture was set: the
// tray host docks icons in the order it is asked, so once this one is in, an
// icon wrongly shown before it would be in too.
TEST_F(TrayTest, AnIconCreatedHiddenStaysOutUntilShown) {
    SystemTrayIcon tray(std::make_shared<const TrayPicture>(":/TrayIcon_50"), "Sonari", false);
    EXPECT_FALSE(tray.IsShown());
    tray.SetIcon(std::make_shared<const TrayPicture>(":/TrayIcon_Muted"));
    GuiDriver::Settle();

    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GdkPixbuf* pixels = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 16, 16);
    gdk_pixbuf_fill(pixels, 0x808080ff);
    GtkStatusIcon* later = gtk_status_icon_new_from_pixbuf(pixels);
    g_object_unref(pixels);
    std::vector<unsigned long> icons;
    const bool docked = RunUntil([&] {
        const unsigned long id = gtk_status_icon_get_x11_window_id(later);
        icons = EmbeddedIcons();
        // A walk of the window tree during a reparenting may meet a window twice.
        std::sort(icons.begin(), icons.end());
        icons.erase(std::unique(icons.begin(), icons.end()), icons.end());
        return id != 0 && std::binary_search(icons.begin(), icons.end(), id) &&
               XWindows::ParentOf(id) != XWindows::Root();
    });
    const unsigned long laterId = gtk_status_icon_get_x11_window_id(later);
    G_GNUC_END_IGNORE_DEPRECATIONS
    g_object_unref(later);
    ASSERT_TRUE(docked) << "the tray host docks no icon";
    EXPECT_EQ(std::vector<unsigned long>{laterId}, icons) << "the hidden icon was docked as well";

    ASSERT_TRUE(RunUntil([] { return EmbeddedIcons().empty(); }));
    tray.Show();
    EXPECT_NE(0u, WaitForIcon());
}

TEST_F(TrayTest, LeftAndRightClicksEmitTheirSignals) {
    SystemTrayIcon tray(std::make_shared<const TrayPicture>(":/TrayIcon_50"), "Sonari", true);
    std::vector<std::string> signals;
    tray.ConnectLeftButtonDown([&] { signals.push_back("LeftButtonDown"); });
    tray.ConnectMenuRequested([&] { signals.push_back("MenuRequested"); });
    const unsigned long icon = WaitForIcon();
    ASSERT_NE(0u, icon);

    Click(icon, 1);
    EXPECT_TRUE(RunUntil([&] { return signals.size() == 1; }));
    Click(icon, 3);
    EXPECT_TRUE(RunUntil([&] { return signals.size() == 2; }));
    GuiDriver::Settle();  // every event of both clicks handled
    EXPECT_EQ((std::vector<std::string>{"LeftButtonDown", "MenuRequested"}), signals);
}

TEST_F(TrayTest, ADoubleClickEmitsLeftButtonDownOnce) {
    SystemTrayIcon tray(std::make_shared<const TrayPicture>(":/TrayIcon_50"), "Sonari", true);
    int pressed = 0;
    tray.ConnectLeftButtonDown([&] { ++pressed; });
    const unsigned long icon = WaitForIcon();
    ASSERT_NE(0u, icon);
    ASSERT_TRUE(Shell("xdotool mousemove --window " + std::to_string(icon) + " 4 4 click --repeat 2 --delay 60 1"));
    RunUntil([&] { return pressed >= 1; });
    GuiDriver::Settle();  // both presses handled: xdotool has ended, so the server has them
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
    // Pops `menu` up from the tray icon; once GTK shows it, types `keys`.
    // Returns how many visible entries the shown menu had; `separatorAt` is
    // the position of its separator.
    // With `submenu`, `submenuKeys` are typed once `keys` have opened it.
    int PopUpAndType(SystemTrayIcon& tray, MainMenu& menu, const std::string& keys, wxMenu* submenu = nullptr,
                     const std::string& submenuKeys = "") {
        int shownEntries = -1;
        GtkWidget* gtkMenu = menu.m_menu;
        wxTimer driver, submenuDriver;
        int waited = 0;
        submenuDriver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (!gtk_widget_get_mapped(submenu->m_menu) && ++waited < 250) return;
            submenuDriver.Stop();
            Shell("xdotool key --delay 80 " + submenuKeys);
        });
        driver.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (!gtk_widget_get_mapped(gtkMenu) && ++waited < 250) return;  // up to 5 s
            driver.Stop();
            waited = 0;
            if (submenu) submenuDriver.Start(20);
            wasMapped = gtk_widget_get_mapped(gtkMenu);
            shownEntries = 0;
            GList* children = gtk_container_get_children(GTK_CONTAINER(gtkMenu));
            for (GList* child = children; child; child = child->next) {
                if (!gtk_widget_get_visible(GTK_WIDGET(child->data))) continue;
                const bool separator = GTK_IS_SEPARATOR_MENU_ITEM(child->data);
                separatorAt = separator ? shownEntries : separatorAt;
                ++shownEntries;
            }
            g_list_free(children);
            Shell("xdotool key --delay 80 " + keys);
        });
        driver.Start(20);
        tray.PopupMenu(&menu);  // returns when the menu closes
        return shownEntries;
    }

    int separatorAt = -1;
    bool wasMapped = false;
};

TEST_F(MenuPopupTest, ThePoppedUpMenuShowsItsSevenEntriesAndReportsTheChoice) {
    SystemTrayIcon tray(std::make_shared<const TrayPicture>(":/TrayIcon_50"), "Sonari", true);
    ASSERT_NE(0u, WaitForIcon());
    MainMenu menu({{"sink.a", "Speakers", true}, {"sink.b", "Headphones", false}});
    std::vector<std::string> clicked;
    menu.ConnectHelpClicked([&] { clicked.push_back("HelpClicked"); });
    menu.ConnectOptionsClicked([&] { clicked.push_back("OptionsClicked"); });
    menu.ConnectAboutClicked([&] { clicked.push_back("AboutClicked"); });
    menu.ConnectExitClicked([&] { clicked.push_back("ExitClicked"); });
    menu.ConnectOutputDeviceChosen([&](const std::string& output) { clicked.push_back(output); });

    EXPECT_EQ(7, PopUpAndType(tray, menu, "Escape"));
    EXPECT_TRUE(wasMapped) << "the menu was on screen";
    EXPECT_EQ(5, separatorAt) << "the last separator";
    GuiDriver::Settle();  // whatever the closed menu left queued, handled
    EXPECT_TRUE(clicked.empty()) << "a dismissed menu emits nothing";

    EXPECT_EQ(7, PopUpAndType(tray, menu, "Down Down Down Return"));
    EXPECT_TRUE(RunUntil([&] { return !clicked.empty(); }, 2000ms));
    EXPECT_EQ(std::vector<std::string>{"AboutClicked"}, clicked);
}

TEST_F(MenuPopupTest, AnOutputChosenInTheSubmenuIsReportedWithItsId) {
    SystemTrayIcon tray(std::make_shared<const TrayPicture>(":/TrayIcon_50"), "Sonari", true);
    ASSERT_NE(0u, WaitForIcon());
    MainMenu menu({{"sink.a", "Speakers", true}, {"sink.b", "Headphones", false}});
    std::vector<std::string> clicked;
    menu.ConnectOutputDeviceChosen([&](const std::string& output) { clicked.push_back(output); });

    // The submenu opens on its first output; the next one is the second.
    wxMenu* outputs = menu.FindItemByPosition(4)->GetSubMenu();
    EXPECT_EQ(7, PopUpAndType(tray, menu, "Down Down Down Down Right", outputs, "Down Return"));
    EXPECT_TRUE(RunUntil([&] { return !clicked.empty(); }, 2000ms));
    EXPECT_EQ(std::vector<std::string>{"sink.b"}, clicked);
}

// Run in a session without a tray host (ui_no_tray_tests).
TEST(NoTrayTest, AMissingTrayIsReportedInTheLogNotAsAFailure) {
    if (wxTaskBarIcon::IsAvailable()) {
        if (InHeadlessSession() && SessionHasNoTray())
            FAIL() << "the session was told to start no tray host (SONARI_SESSION_NO_TRAY=1), yet a tray is available";
        GTEST_SKIP() << "a tray host is running";
    }
    testing::internal::CaptureStderr();
    std::unique_ptr<SystemTrayIcon> tray;
    EXPECT_NO_THROW(tray = std::make_unique<SystemTrayIcon>(std::make_shared<const TrayPicture>(":/TrayIcon_50"), "Sonari", true));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(std::string::npos, log.find("No system tray")) << log;
}

}  // namespace
