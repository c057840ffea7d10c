// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ImageLoader.h"

#include "core/ErrorInfo.h"
#include "ui/PictureName.h"
#include "ui/PngDecoding.h"

#include <boost/exception/get_error_info.hpp>
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Follows a picture's name to its pixels: the name is split into resource or file, the PNG is
// loaded from there, and a failure arrives as a LoadError carrying the name, the image type and
// the underlying cause. LoadFailure turns an expected exception into a value, which ExpectDetails
// and CauseText then examine. Other tests pin down properties of the embedded pictures themselves,
// such as their sizes, the form of the masks and the columns in which the level pictures differ,
// since the on-screen display is tested against the same pictures.
struct PictureNameCase {
    const char* name;
    bool isResource;
    const char* rest;
};

TEST(PictureNameTest, OnlyTheExactPrefixNamesAResource) {
    // The prefix is the two characters ":/" at the very start. It is cut off and what follows is
    // kept as it is, further slashes included; a name without it comes back whole.
    const PictureNameCase cases[] = {
        {":/Onscreen_0", true, "Onscreen_0"},
        {":/", true, ""},
        {":/a/b", true, "a/b"},
        {":Onscreen_0", false, ":Onscreen_0"},
        {":", false, ":"},
        {"", false, ""},
        {"/", false, "/"},
        {"/:/x", false, "/:/x"},
        {":\\Onscreen_0", false, ":\\Onscreen_0"},
        {"Onscreen_0", false, "Onscreen_0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureName picture = ParsePictureName(c.name);
        EXPECT_EQ(c.isResource, picture.isResource);
        EXPECT_EQ(wxString(c.rest), picture.name);
    }
}

// The decoder's own complaints go to the log; keep them out of the way.
class ImageLoaderTest : public testing::Test {
protected:
    wxLogNull quiet;
};

TEST_F(ImageLoaderTest, ResourceNamesFindTheSamePictureWhateverTheirCase) {
    const wxImage reference = ImageLoader::Load(":/ONSCREEN_0");
    ASSERT_TRUE(reference.IsOk());
    EXPECT_EQ(120, reference.GetWidth());
    EXPECT_EQ(120, reference.GetHeight());
    EXPECT_TRUE(reference.HasAlpha());
    for (const char* name : {":/Onscreen_0", ":/onscreen_0", ":/oNSCREEN_0"}) {
        SCOPED_TRACE(name);
        const wxImage image = ImageLoader::Load(name);
        ASSERT_TRUE(image.IsOk());
        // wxImage keeps colour as three bytes per pixel and opacity in a separate block of one
        // byte per pixel, so 43200 and 14400 bytes are compared here.
        EXPECT_EQ(0, memcmp(reference.GetData(), image.GetData(), 120 * 120 * 3));
        EXPECT_EQ(0, memcmp(reference.GetAlpha(), image.GetAlpha(), 120 * 120));
    }
}

TEST_F(ImageLoaderTest, EveryPictureHasItsSizeAndChannels) {
    struct Expected {
        const char* name;
        int width, height;
        bool alpha;
    };
    for (const auto& e : {Expected{":/Onscreen_0", 120, 120, true}, Expected{":/Onscreen_100", 120, 120, true},
                          Expected{":/Onscreen_Muted", 120, 120, true}, Expected{":/Onscreen_Mask", 120, 120, false},
                          Expected{":/HelpBg", 640, 700, true}, Expected{":/HelpMask", 640, 700, false},
                          Expected{":/Logo", 32, 32, true}}) {
        SCOPED_TRACE(e.name);
        const wxImage image = ImageLoader::Load(e.name);
        EXPECT_EQ(e.width, image.GetWidth());
        EXPECT_EQ(e.height, image.GetHeight());
        EXPECT_EQ(e.alpha, image.HasAlpha());
    }
}

TEST_F(ImageLoaderTest, MasksAreWhiteOnlyInTheFourCornersAndBlackElsewhere) {
    for (const char* name : {":/Onscreen_Mask", ":/HelpMask"}) {
        SCOPED_TRACE(name);
        const wxImage mask = ImageLoader::Load(name);
        const int w = mask.GetWidth(), h = mask.GetHeight();
        for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
            EXPECT_EQ(255, mask.GetRed(x, y));
            EXPECT_EQ(255, mask.GetGreen(x, y));
            EXPECT_EQ(255, mask.GetBlue(x, y));
        }
        int white = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int r = mask.GetRed(x, y), g = mask.GetGreen(x, y), b = mask.GetBlue(x, y);
                // Fatal, so a bad mask stops at its first wrong pixel instead of reporting up to
                // 448000 of them for the larger picture.
                ASSERT_TRUE((r == 0 && g == 0 && b == 0) || (r == 255 && g == 255 && b == 255)) << x << "," << y;
                // One channel is enough, because the assertion above has established that the
                // pixel is pure black or pure white.
                if (r == 255) {
                    ++white;
                    // White is confined to the outer quarter in both directions. For the mask 120
                    // pixels wide and high, that means x and y each below 30 or from 90 on.
                    EXPECT_TRUE((x < w / 4 || x >= w * 3 / 4) && (y < h / 4 || y >= h * 3 / 4)) << x << "," << y;
                }
            }
        // More than ten white pixels per corner on average, so the corners are really cut away and
        // not just marked by the four outermost pixels.
        EXPECT_GT(white, 4 * 10);
        EXPECT_EQ(0, mask.GetRed(w / 2, 0));  // edges are straight between the corners
        EXPECT_EQ(0, mask.GetRed(0, h / 2));
    }
}

TEST_F(ImageLoaderTest, LevelPicturesDifferOnlyInTheLevelColumns) {
    const wxImage empty = ImageLoader::Load(":/Onscreen_0");
    const wxImage full = ImageLoader::Load(":/Onscreen_100");
    bool differInside = false;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool same = empty.GetRed(x, y) == full.GetRed(x, y) && empty.GetGreen(x, y) == full.GetGreen(x, y) &&
                              empty.GetBlue(x, y) == full.GetBlue(x, y) && empty.GetAlpha(x, y) == full.GetAlpha(x, y);
            // The outer columns, 0 to 9 and 110 to 119, must be identical. Only the 100 columns
            // from 10 to 109 may depend on the level.
            if (x < 10 || x > 109) {
                ASSERT_TRUE(same) << x << "," << y;
            } else {
                differInside = differInside || !same;
            }
        }
    // Without this, two copies of one picture would pass.
    EXPECT_TRUE(differInside);
}

std::string CauseText(const ImageLoader::LoadError& error) { return error.cause ? error.cause->what() : "(none)"; }

// Returns a copy of the error, so a test can examine it after the handler has ended. If nothing is
// thrown, the failure is recorded and a default error returned; an exception of another type
// passes through to the test framework.
ImageLoader::LoadError LoadFailure(const wxString& name) {
    try {
        ImageLoader::Load(name);
    } catch (const ImageLoader::LoadError& error) {
        return error;
    }
    ADD_FAILURE() << "loading " << name << " did not fail";
    return {};
}

// Returns void because the fatal assertions need it. They leave only this helper, so the calling
// test carries on after one fails.
void ExpectDetails(const ImageLoader::LoadError& error, const char* name) {
    EXPECT_STREQ("ImageLoader::LoadError", error.what());
    const Core::ErrorString* imageName = boost::get_error_info<ImageNameInfo>(error);
    ASSERT_NE(nullptr, imageName);
    EXPECT_EQ(std::string_view(name), imageName->View());
    const ImageLoader::ImageTypes* type = boost::get_error_info<ImageTypeInfo>(error);
    ASSERT_NE(nullptr, type);
    EXPECT_EQ(ImageLoader::Png, *type);
}

TEST_F(ImageLoaderTest, AMissingResourceFailsWithThePlatformsError) {
    const auto error = LoadFailure(":/Onscreen_7");
    ExpectDetails(error, ":/Onscreen_7");
    ASSERT_TRUE(error.cause);
    // Tells a failed resource lookup from a failed decoding, whose cause is a wxWidgetsError.
    EXPECT_NE(nullptr, dynamic_cast<const Core::SystemError*>(error.cause.get())) << CauseText(error);
    EXPECT_EQ("The specified resource name cannot be found in the executable.", CauseText(error));
}

TEST_F(ImageLoaderTest, AnIconGroupIsNotFoundAsAPicture) {
    // This name does exist, but as an icon group. Pictures are looked up under a type of their
    // own, so it must fail just like an unknown name.
    const auto error = LoadFailure(":/TrayIcon_0");
    ExpectDetails(error, ":/TrayIcon_0");
    EXPECT_NE(nullptr, dynamic_cast<const Core::SystemError*>(error.cause.get())) << CauseText(error);
}

TEST_F(ImageLoaderTest, BytesThatAreNoPngFailWithTheGivenText) {
    // A correct PNG signature followed by a header chunk that announces 13 bytes and breaks off
    // within its own type name.
    const unsigned char truncated[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H'};
    const unsigned char other[] = "RIFF....WAVEfmt ";
    // The arrays decay to pointers inside the pair, so their sizes have to be taken here and
    // travel along. The size of the second includes its terminating zero.
    for (const auto& [data, size] : {std::pair{truncated, sizeof truncated}, std::pair{other, sizeof other}}) {
        try {
            DecodePng(data, size, "Can't load png image from resource.");
            ADD_FAILURE() << "decoding did not fail";
        } catch (const wxWidgetsError& error) {
            EXPECT_STREQ("Can't load png image from resource.", error.what());
        }
    }
}

TEST_F(ImageLoaderTest, TheResourceNameWithoutPrefixIsAFileThatIsNotThere) {
    // A resource of this name exists, but without the prefix the name is taken as a file path,
    // relative to the working directory, and the resources are not tried as a fallback.
    const auto error = LoadFailure("Onscreen_0");
    ExpectDetails(error, "Onscreen_0");
    ASSERT_TRUE(error.cause);
    EXPECT_NE(nullptr, dynamic_cast<const wxWidgetsError*>(error.cause.get()));
    EXPECT_EQ("Can't load png image from file.", CauseText(error));
}

// Supplies a path with the wanted extension and removes the file there when it goes out of scope,
// also when a fatal assertion ends the test early. Writing the contents is up to the test.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& extension)
        : path_(wxFileName::CreateTempFileName("sonari").utf8_string() + extension) {}
    ~TemporaryFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

TEST_F(ImageLoaderTest, APngFileLoadsWhateverItsExtension) {
    const wxImage reference = ImageLoader::Load(":/Logo");
    for (const std::string extension : {".png", ".bmp", ".dat", ""}) {
        SCOPED_TRACE(extension);
        TemporaryFile file(extension);
        // The type is given explicitly, so the contents are PNG even where the extension says
        // otherwise.
        ASSERT_TRUE(reference.SaveFile(wxString::FromUTF8(file.Path()), wxBITMAP_TYPE_PNG));
        const wxImage image = ImageLoader::Load(wxString::FromUTF8(file.Path()));
        ASSERT_TRUE(image.IsOk());
        EXPECT_EQ(32, image.GetWidth());
        EXPECT_EQ(0, memcmp(reference.GetData(), image.GetData(), 32 * 32 * 3));
    }
}

TEST_F(ImageLoaderTest, ABrokenPngFileFailsWithTheFileText) {
    TemporaryFile file(".png");
    // The signature is intact and only what follows is broken, so looking at the first bytes alone
    // would not reveal the fault. The stream closes at the end of the statement, before the file
    // is loaded.
    std::ofstream(file.Path(), std::ios::binary) << "\x89PNG\r\n\x1a\n but then nothing sensible";
    const auto error = LoadFailure(wxString::FromUTF8(file.Path()));
    ExpectDetails(error, file.Path().c_str());
    EXPECT_EQ("Can't load png image from file.", CauseText(error));
}

}  // namespace
