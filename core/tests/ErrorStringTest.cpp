// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ErrorString.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(ErrorStringTest, EmptyTextIsNullAndReadsEmpty) {
    // Four ways to have no text: no argument, an empty literal, a length of 0 despite "abc", and a
    // null pointer.
    for (const Core::ErrorString& text : {Core::ErrorString(), Core::ErrorString(""), Core::ErrorString("abc", 0),
                                          Core::ErrorString(static_cast<const char*>(nullptr))}) {
        EXPECT_TRUE(text.IsNull());
        EXPECT_STREQ("", text.c_str());
    }
}

TEST(ErrorStringTest, KeepsExactlyTheGivenCharacters) {
    const char raw[] = {'a', '\xC3', '\xA4', 'z'};
    // raw has no terminating zero, so the length alone ends the text: 3 takes 'a' and the two
    // bytes of one letter and leaves out 'z'.
    const Core::ErrorString text(raw, 3);
    EXPECT_FALSE(text.IsNull());
    EXPECT_EQ("a\xC3\xA4", text.View());

    std::ostringstream stream;
    stream << text << '|' << Core::ErrorString();
    EXPECT_EQ("a\xC3\xA4|", stream.str());
}

TEST(ErrorStringTest, CopiesShareTheBuffer) {
    const Core::ErrorString original("shared");
    const Core::ErrorString copy = original;
    // Compares the two addresses, not the characters.
    EXPECT_EQ(original.c_str(), copy.c_str());
}

}  // namespace
