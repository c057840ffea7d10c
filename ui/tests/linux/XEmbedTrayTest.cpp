// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon as an X session's tray host embeds it.
#include "ui/SystemTrayIcon.h"

#include "testing/MainLoop.h"
#include "testing/wx/GuiDriver.h"
#include "ui/TrayPicture.h"
#include "ui/tests/TrayTest.h"
#include "ui/tests/XWindows.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using MainLoop::RunUntil;

// The window of our one icon, once the tray host has embedded it.
unsigned long WaitForIconWindow() {
    std::vector<unsigned long> icons;
    RunUntil([&] {
        icons = XWindows::XEmbedClients();
        return icons.size() == 1 && XWindows::Geometry(icons[0]).width > 1;
    });
    return icons.size() == 1 ? icons[0] : 0;
}

// The session's tray is 24 pixels high (22 inside its border, depending on
// the tray's layout): the picture drawn for that size fills it, square, where
// a 16-pixel picture would sit in a 16-pixel-wide slot.
TEST_F(TrayTest, ThePictureFillsTheTraysHeight) {
    const auto picture = std::make_shared<const TrayPicture>(":/TrayIcon_100");
    SystemTrayIcon tray(picture, "Sonari", true);
    const unsigned long icon = WaitForIconWindow();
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
        icons = XWindows::XEmbedClients();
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

    ASSERT_TRUE(RunUntil(TrayArea::ShowsNoIcon));
    tray.Show();
    EXPECT_NE(0u, WaitForIconWindow());
}

// Run in a session without a tray host (ui_no_tray_tests).
TEST(NoTrayTest, AMissingTrayIsReportedInTheLogNotAsAFailure) {
    if (wxTaskBarIcon::IsAvailable()) {
        if (TrayTest::InHeadlessSession() && TrayTest::SessionHasNoTray())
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
