// SPDX-License-Identifier: GPL-3.0-or-later
// The texts come from the system's own message tables through FormatMessage,
// so these run on Windows (or Wine), not against a copy of the texts.
#include "core/windows/WindowsError.h"

#include <gtest/gtest.h>

#include <string>

TEST(WindowsErrorTest, TextIsTheSystemsDescriptionOfTheCode) {
    for (const DWORD code : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_HOTKEY_ALREADY_REGISTERED}) {
        const WinUtil::WindowsError error(code);
        EXPECT_EQ(code, error.Code());
        // The wording differs between systems; it is whatever the system's
        // table holds for the code.
        char expected[256] = {};
        ASSERT_NE(0u, FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                     expected, sizeof expected, nullptr))
            << code;
        EXPECT_STREQ(expected, error.what()) << code;
        EXPECT_FALSE(std::string(error.what()).empty()) << code;
    }
}

TEST(WindowsErrorTest, TakesTheThreadsLastError) {
    SetLastError(ERROR_INVALID_HANDLE);
    const WinUtil::WindowsError error;
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), error.Code());
}

TEST(WindowsErrorTest, CodeWithoutATextSaysSo) {
    // Neither the system nor the network message table knows this code.
    const WinUtil::WindowsError error(0x3FFFFFF0);
    EXPECT_STREQ("Unknown error! Code : 1073741808", error.what());
}

TEST(WindowsErrorTest, IsOneOfTheProgramsErrors) {
    try {
        throw WinUtil::WindowsError(ERROR_NOT_ENOUGH_MEMORY);
    } catch (const Core::Error& error) {
        const auto copy = error.Clone();
        EXPECT_EQ(static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY), dynamic_cast<const WinUtil::WindowsError&>(*copy).Code());
    }
}
