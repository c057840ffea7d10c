// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/EmbeddedResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using Resources::Find;
using Resources::Type;

// Looks up embedded resources by type and name and checks case handling, the leading bytes of each
// format, complete icon sets and misses. Head turns a block's first bytes into a string to
// compare; it takes fewer when the block is shorter, so a truncated resource fails the comparison
// instead of being read past its end.
std::string Head(const Resources::Block& block, std::size_t count) {
    return std::string(reinterpret_cast<const char*>(block.data), std::min(count, block.size));
}

TEST(EmbeddedResourcesTest, NamesAreFoundWhateverTheirCase) {
    for (const char* name : {"ONSCREEN_0", "Onscreen_0", "onscreen_0", "oNsCrEeN_0"}) {
        SCOPED_TRACE(name);
        const auto block = Find(Type::RawData, name);
        ASSERT_TRUE(block);
        EXPECT_EQ("\x89PNG", Head(*block, 4));
    }
}

TEST(EmbeddedResourcesTest, EveryKindHoldsItsOwnFormat) {
    const auto icon = Find(Type::IconGroup, "TrayIcon_100");
    ASSERT_TRUE(icon);
    // The explicit length is needed because these bytes begin with NUL: a plain literal would
    // compare as an empty string.
    EXPECT_EQ(std::string("\0\0\1\0", 4), Head(*icon, 4));
    const auto sound = Find(Type::Wave, "VolumeTestSound");
    ASSERT_TRUE(sound);
    EXPECT_EQ("RIFF", Head(*sound, 4));
}

TEST(EmbeddedResourcesTest, WholeSetsArePresent) {
    // Both loops include their upper bound, 101 and 17 names, and EXPECT lets one run report every
    // missing icon.
    for (int level = 0; level <= 100; ++level)
        EXPECT_TRUE(Find(Type::IconGroup, "TRAYICON_" + std::to_string(level))) << level;
    for (int n = 0; n <= 16; ++n)
        EXPECT_TRUE(Find(Type::IconGroup, "TRAYICON_NOPERCENTAGE_" + std::to_string(n))) << n;
}

TEST(EmbeddedResourcesTest, UnknownNamesAndOtherTypesFindNothing) {
    EXPECT_FALSE(Find(Type::RawData, "Onscreen_1"));
    // A bare prefix and an extra zero must not match Onscreen_0.
    EXPECT_FALSE(Find(Type::RawData, "Onscreen_"));
    EXPECT_FALSE(Find(Type::RawData, "Onscreen_00"));
    EXPECT_FALSE(Find(Type::RawData, ""));
    EXPECT_FALSE(Find(Type::IconGroup, "Onscreen_0"));  // a PNG is no icon group
    EXPECT_FALSE(Find(Type::RawData, "TrayIcon_0"));
}

}  // namespace
