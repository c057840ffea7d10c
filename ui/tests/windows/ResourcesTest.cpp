// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and the sound in the executable's resources, found by the
// system's resource functions under the names the code uses.
#include "core/windows/WindowsError.h"
#include "ui/Icon.h"
#include "ui/ImageLoader.h"
#include "ui/ResourceBytes.h"

#include <gtest/gtest.h>
#include <wx/log.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The cause of an error of ImageLoader as the system's error, or null.
const WinUtil::WindowsError* SystemCause(const ImageLoader::LoadError& error) {
    return dynamic_cast<const WinUtil::WindowsError*>(error.cause.get());
}

ImageLoader::LoadError LoadFailure(const char* name) {
    try {
        ImageLoader::Load(name);
    } catch (const ImageLoader::LoadError& error) {
        return error;
    }
    ADD_FAILURE() << name << " loaded";
    return {};
}

}  // namespace

TEST(WindowsResourcesTest, EveryPictureIsFoundWhateverTheCaseOfItsName) {
    for (const char* name : {"Onscreen_0", "ONSCREEN_0", "onscreen_0", "Onscreen_100", "Onscreen_Muted", "Onscreen_Mask",
                             "HelpBg", "HelpMask", "Logo"}) {
        const ResourceBytes bytes = LoadResourceBytes(ResourceKind::RawData, name);
        ASSERT_GT(bytes.size, 8u) << name;
        EXPECT_EQ(0, std::memcmp(bytes.data, "\x89PNG\r\n\x1a\n", 8)) << name << " holds a PNG file";
    }
    std::vector<std::string> groups{"MainIcon", "HelpIcon", "Registered", "NotRegistered", "Modified", "TrayIcon_Muted"};
    for (int level = 0; level <= 100; ++level) groups.push_back("TrayIcon_" + std::to_string(level));
    for (int sixteenths = 0; sixteenths <= 16; ++sixteenths)
        groups.push_back("trayicon_nopercentage_" + std::to_string(sixteenths));
    for (const std::string& name : groups) {
        EXPECT_GT(LoadResourceBytes(ResourceKind::IconGroup, name).size, 0u) << name;
        EXPECT_TRUE(Icon::Create(":/" + name)->IsOk()) << name;
    }
}

TEST(WindowsResourcesTest, TheShellsIconIsTheFirstGroupAndTheMainIcon) {
    const HMODULE module = GetModuleHandleW(nullptr);
    std::wstring first;
    EnumResourceNamesW(
        module, RT_GROUP_ICON,
        [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR found) -> BOOL {
            *reinterpret_cast<std::wstring*>(found) = IS_INTRESOURCE(name) ? L"#" : name;
            return FALSE;
        },
        reinterpret_cast<LONG_PTR>(&first));
    EXPECT_EQ(L"0", first);
    const ResourceBytes shell = LoadResourceBytes(ResourceKind::IconGroup, "0");
    const ResourceBytes main = LoadResourceBytes(ResourceKind::IconGroup, "MAINICON");
    EXPECT_EQ(main.size, shell.size);
}

TEST(WindowsResourcesTest, TheTestSoundIsAWaveResource) {
    const HRSRC sound = FindResourceW(GetModuleHandleW(nullptr), L"volumetestsound", L"WAVE");
    ASSERT_TRUE(sound);
    EXPECT_GT(SizeofResource(GetModuleHandleW(nullptr), sound), 5400u);
}

TEST(WindowsResourcesTest, ImagesDecodeFromTheirResources) {
    for (const char* name : {":/Onscreen_0", ":/onscreen_muted", ":/ONSCREEN_MASK"}) {
        const wxImage image = ImageLoader::Load(name);
        EXPECT_EQ(120, image.GetWidth()) << name;
        EXPECT_EQ(120, image.GetHeight()) << name;
    }
    EXPECT_EQ(640, ImageLoader::Load(":/HelpBg").GetWidth());
}

TEST(WindowsResourcesTest, AMissingNameFailsWithTheSystemsError) {
    // The toolkit also reports the missing file to its log, which, with no
    // toolkit application here, is a message box waiting for a click; the
    // error thrown is what counts.
    wxLogNull quiet;
    const auto missing = LoadFailure(":/Onscreen_7");
    ASSERT_TRUE(SystemCause(missing));
    EXPECT_EQ(static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND), SystemCause(missing)->Code());

    // An icon group is no picture, and a picture's name without the prefix is a file.
    EXPECT_TRUE(SystemCause(LoadFailure(":/TrayIcon_0")));
    EXPECT_FALSE(SystemCause(LoadFailure("Onscreen_0")));
    EXPECT_THROW(Icon::Create(":/Onscreen_0"), Icon::CreateError);
}
