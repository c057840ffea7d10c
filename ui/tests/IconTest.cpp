// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Icon.h"
#include "ui/TrayIconList.h"
#include "ui/TrayPictureCache.h"

#include "PictureCompare.h"
#include "core/ErrorInfo.h"
#include "resources/EmbeddedResources.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Checks that icons load from embedded resources and from disk, that a failed load reports the
// name it was given, and that the tray's icon list and picture cache hand out the right icons.
// Expected pictures mostly come from Icon::Create with a resource name and are compared by
// content, while handles are compared directly where a test asks whether an icon was kept or
// replaced. The fixture holds a wxLogNull for the length of each test, which silences wxWidgets'
// log messages during the failures provoked on purpose. The tray tests inherit it.
class IconTest : public testing::Test {
protected:
    wxLogNull quiet;
};

// Boost returns a null pointer when no name was attached. The placeholder then makes the
// comparison fail with a readable text instead of crashing the test.
std::string NameOf(const boost::exception& error) {
    const Core::ErrorString* name = boost::get_error_info<NameInfo>(error);
    return name ? std::string(name->View()) : "(no name)";
}

TEST_F(IconTest, ResourceIconsLoadWhateverTheCaseOfTheirName) {
    const wxImage reference = ImageOf(*Icon::Create(":/TrayIcon_50"));
    EXPECT_EQ(wxSize(16, 16), reference.GetSize());
    for (const char* name : {":/TRAYICON_50", ":/trayicon_50", ":/TrayIcon_50"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(SamePicture(reference, ImageOf(*Icon::Create(name))));
    }
}

TEST_F(IconTest, SixteenColourTrayIconsKeepTheirColoursAndSeeThroughBackground) {
    const wxImage image = ImageOf(*Icon::Create(":/TrayIcon_100"));
    // The red number in the upper left corner, green bars, a see-through background.
    EXPECT_FALSE(image.IsTransparent(1, 0));  // the top of the "1"
    // Bounds instead of exact values: the test asks for a clearly red pixel, not for one
    // particular shade.
    EXPECT_GT(image.GetRed(1, 0), 180);
    EXPECT_LT(image.GetGreen(1, 0), 80);
    EXPECT_FALSE(image.IsTransparent(15, 15));
    EXPECT_GT(image.GetGreen(15, 15), 150);
    EXPECT_TRUE(image.IsTransparent(15, 0));
    const wxImage empty = ImageOf(*Icon::Create(":/TrayIcon_0"));
    EXPECT_LT(empty.GetGreen(15, 15), 120);  // the base line is not green at 0 %
}

TEST_F(IconTest, AllProgramIconsLoad) {
    for (const char* name : {":/MainIcon", ":/HelpIcon", ":/Registered", ":/NotRegistered", ":/Modified",
                             ":/TrayIcon_Muted", ":/TrayIcon_NoPercentage_0", ":/TrayIcon_NoPercentage_16"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Icon::Create(name)->IsOk());
    }
    EXPECT_EQ(32, Icon::Create(":/MainIcon")->GetWidth());  // the larger of its two pictures
}

TEST_F(IconTest, CreateFailsWithTheNameAsPassed) {
    // Besides an unknown number, the list holds a name that exists as a picture but not as an
    // icon, names with an incomplete prefix or none, and a path to a file that does not exist.
    for (const char* name : {":/TrayIcon_101", ":/Onscreen_0", "TrayIcon_0", ":TrayIcon_0", "", "/no/such/file.ico"}) {
        SCOPED_TRACE(name);
        try {
            Icon::Create(name);
            // Not a fatal failure, so the remaining names are still tried.
            ADD_FAILURE() << "no error";
        } catch (const Icon::CreateError& error) {
            EXPECT_STREQ("Icon::CreateError", error.what());
            EXPECT_EQ(name, NameOf(error));
        }
    }
}

TEST_F(IconTest, AnIcoFileOnDiskLoads) {
    const auto block = Resources::Find(Resources::Type::IconGroup, "TRAYICON_7");
    ASSERT_TRUE(block);
    const std::string path = wxFileName::CreateTempFileName("sonari").utf8_string() + ".ico";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(block->data), block->size);
    const auto fromFile = Icon::Create(wxString::FromUTF8(path));
    // Removed before the comparison, so a mismatch does not leave the file behind.
    std::remove(path.c_str());
    EXPECT_TRUE(SamePicture(ImageOf(*Icon::Create(":/TrayIcon_7")), ImageOf(*fromFile)));
}

TEST_F(IconTest, LoadChangesThePictureForEveryHolder) {
    std::shared_ptr<wxIcon> icon = Icon::Create(":/TrayIcon_0");
    const std::shared_ptr<wxIcon> otherHolder = icon;
    // Load puts the new picture into the icon object both pointers share. Replacing the object
    // would leave the other holder with the old picture.
    Icon::Load(icon, ":/TrayIcon_Muted");
    EXPECT_EQ(otherHolder, icon);
    EXPECT_TRUE(SamePicture(ImageOf(*Icon::Create(":/TrayIcon_Muted")), ImageOf(*otherHolder)));
}

TEST_F(IconTest, LoadIntoAnEmptyPointerMakesTheIcon) {
    std::shared_ptr<wxIcon> icon;
    // With no object to change, Load has to set the caller's own pointer.
    Icon::Load(icon, ":/TrayIcon_Muted");
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->IsOk());
}

TEST_F(IconTest, AFailedLoadKeepsThePictureAndNamesTheIcon) {
    std::shared_ptr<wxIcon> icon = Icon::Create(":/TrayIcon_3");
    try {
        Icon::Load(icon, ":/NoSuchIcon");
        ADD_FAILURE() << "no error";
    } catch (const Icon::LoadError& error) {
        EXPECT_STREQ("Icon::LoadError", error.what());
        EXPECT_EQ(":/NoSuchIcon", NameOf(error));
    }
    // The old picture must survive, so a new one has to be obtained successfully before the shared
    // icon is touched.
    EXPECT_TRUE(SamePicture(ImageOf(*Icon::Create(":/TrayIcon_3")), ImageOf(*icon)));

    std::shared_ptr<wxIcon> empty;
    EXPECT_THROW(Icon::Load(empty, ":/NoSuchIcon"), Icon::LoadError);
    EXPECT_TRUE(empty);  // made before the load failed, as callers may rely on
}

class TrayIconListTest : public IconTest {};

TEST_F(TrayIconListTest, LevelsPickTheirIconFromEitherSet) {
    struct Case {
        bool percentage;
        unsigned level;
        const char* icon;
    };
    // The set without numbers has 17 icons, and the expected ones match level * 16 / 100 rounded
    // down: 6 gives 0.96 and icon 0, 7 gives 1.12 and icon 1, 99 gives 15.84 and icon 15. Only 100
    // reaches icon 16.
    const Case cases[] = {
        {true, 0, ":/TrayIcon_0"},    {true, 1, ":/TrayIcon_1"},   {true, 57, ":/TrayIcon_57"},
        {true, 100, ":/TrayIcon_100"}, {false, 0, ":/TrayIcon_NoPercentage_0"},
        {false, 6, ":/TrayIcon_NoPercentage_0"}, {false, 7, ":/TrayIcon_NoPercentage_1"},
        {false, 50, ":/TrayIcon_NoPercentage_8"}, {false, 99, ":/TrayIcon_NoPercentage_15"},
        {false, 100, ":/TrayIcon_NoPercentage_16"},
    };
    TrayIconList withNumbers(true), plain(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icon);
        const TrayIconList& list = c.percentage ? withNumbers : plain;
        EXPECT_TRUE(SamePicture(ImageOf(*Icon::Create(c.icon)), ImageOf(*list.GetIcon(c.level))));
    }
    EXPECT_TRUE(SamePicture(ImageOf(*Icon::Create(":/TrayIcon_Muted")), ImageOf(*plain.GetMutedIcon())));
}

TEST_F(TrayIconListTest, SwitchingTheSetReloadsOnlyOnChange) {
    TrayIconList list(false);
    EXPECT_FALSE(list.IsPercentageShown());
    const auto before = list.GetIcon(50);
    list.SetShowPercentage(false);
    // Compares the handles, not the pixels: setting the value already in force must not load the
    // icon again.
    EXPECT_EQ(before, list.GetIcon(50));
    list.SetShowPercentage(true);
    EXPECT_TRUE(list.IsPercentageShown());
    EXPECT_TRUE(SamePicture(ImageOf(*Icon::Create(":/TrayIcon_50")), ImageOf(*list.GetIcon(50))));
    EXPECT_TRUE(SamePicture(ImageOf(*Icon::Create(":/TrayIcon_7")), ImageOf(*list.GetIcon(7))));
}

TEST_F(TrayIconListTest, OnlyTheLastPictureIsKeptAndABadNameLeavesIt) {
    TrayPictureCache cache;
    const auto first = cache.Get(":/TrayIcon_10");
    EXPECT_EQ(first, cache.Get(":/TrayIcon_10")) << "kept, not decoded again";
    // A failed request must not displace the kept picture; the next line expects the same handle
    // as before.
    EXPECT_THROW(cache.Get(":/NoSuchIcon"), Icon::CreateError);
    EXPECT_EQ(first, cache.Get(":/TrayIcon_10"));
    const auto second = cache.Get(":/TrayIcon_20");
    EXPECT_TRUE(SamePicture(ImageOf(*Icon::Create(":/TrayIcon_20")), ImageOf(*second)));
    // The request for another icon pushed this one out, so it is decoded again and comes back as a
    // different object.
    EXPECT_NE(first, cache.Get(":/TrayIcon_10")) << "only the last picture is kept";
}

}  // namespace
