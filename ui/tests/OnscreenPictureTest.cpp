// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OnscreenPicture.h"

#include "ui/ImageLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Where the percentage is written; generous, so no font can overflow it.
bool InTextArea(int x, int y) { return x >= 8 && x < 90 && y >= 6 && y < 48; }

// Compares red, green and blue only, so a difference in alpha goes unnoticed; both images are read
// in the same row y.
bool SameColour(const wxImage& a, int ax, const wxImage& b, int bx, int y) {
    return a.GetRed(ax, y) == b.GetRed(bx, y) && a.GetGreen(ax, y) == b.GetGreen(bx, y) &&
           a.GetBlue(ax, y) == b.GetBlue(bx, y);
}

// Each channel may differ by up to 39, so blended glyph edges near the text colour count too. A
// picture can hold such colours itself, which is why the tests also require that the picture
// underneath does not match at that place.
bool IsTextColour(const wxImage& image, int x, int y) {
    return std::abs(image.GetRed(x, y) - OnscreenTextRed) < 40 && std::abs(image.GetGreen(x, y) - OnscreenTextGreen) < 40 &&
           std::abs(image.GetBlue(x, y) - OnscreenTextBlue) < 40;
}

class OnscreenPictureTest : public testing::Test {
protected:
    OnscreenPictureTest()
        : empty(ImageLoader::Load(":/Onscreen_0")),
          full(ImageLoader::Load(":/Onscreen_100")),
          muted(ImageLoader::Load(":/Onscreen_Muted")),
          pictures{wxBitmap(empty), wxBitmap(full), wxBitmap(muted)},
          buffer(120, 120, wxBitmap(empty).GetDepth()) {}

    // Draws into the one shared buffer, so within a test each level is painted over the one
    // before, and remains of an earlier picture would show up as a mismatch.
    wxImage Compose(bool isMuted, int level) {
        ComposeOnscreenPicture(buffer, pictures, isMuted, level);
        return buffer.ConvertToImage();
    }

    // Opaque pixels of the pictures; the see-through corners are cut away by the window's shape.
    bool Opaque(int x, int y) const { return empty.GetAlpha(x, y) == 255 && muted.GetAlpha(x, y) == 255; }

    // These stay declared before pictures and buffer: members are initialised in order of
    // declaration, and both of those are built from these images.
    wxImage empty, full, muted;
    OnscreenPictures pictures;
    wxBitmap buffer;
};

TEST_F(OnscreenPictureTest, LevelsShowTheFullPictureLeftOfTheirColumnAndTheEmptyOneRightOfIt) {
    for (int level : {0, 1, 50, 99, 100}) {
        SCOPED_TRACE(level);
        const wxImage composed = Compose(false, level);
        // The first column taken from the empty picture: 10 at level 0, 60 at level 50, 110 at
        // level 100, so both pictures show at either end of the range.
        const int column = level + 10;
        int textPixels = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x) {
                if (!Opaque(x, y)) continue;
                if (InTextArea(x, y)) {
                    // Counts a pixel only if the picture beneath lacks the text colour there, so
                    // that drawing no text leaves the count at 0.
                    textPixels += IsTextColour(composed, x, y) && !IsTextColour(x < column ? full : empty, x, y);
                    continue;
                }
                const wxImage& source = x < column ? full : empty;
                ASSERT_TRUE(SameColour(composed, x, source, x, y)) << x << "," << y;
            }
        EXPECT_GT(textPixels, 20) << "the percentage is written";
    }
}

TEST_F(OnscreenPictureTest, TheTextGrowsWithTheNumberOfDigits) {
    auto textWidth = [&](int level) {
        const wxImage composed = Compose(false, level);
        // The rightmost column holding written text; it stays 0 if none is found, which would fail
        // the comparisons below.
        int right = 0;
        for (int y = 6; y < 48; ++y)
            for (int x = 8; x < 90; ++x)
                if (IsTextColour(composed, x, y) && !IsTextColour(level + 10 > x ? full : empty, x, y))
                    right = std::max(right, x);
        return right;
    };
    const int one = textWidth(0), two = textWidth(50), three = textWidth(100);
    EXPECT_LT(one, two);
    EXPECT_LT(two, three);
}

TEST_F(OnscreenPictureTest, MutedShowsOnlyTheMutedPictureWhateverTheLevel) {
    for (int level : {0, 50, 100}) {
        SCOPED_TRACE(level);
        const wxImage composed = Compose(true, level);
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 120; ++x)
                if (Opaque(x, y)) {
                    // The text area is not left out here, so a percentage written over the muted
                    // picture fails too.
                    ASSERT_TRUE(SameColour(composed, x, muted, x, y)) << x << "," << y;
                }
    }
}

}  // namespace
