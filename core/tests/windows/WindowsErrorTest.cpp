// SPDX-License-Identifier: GPL-3.0-or-later
// The texts come from the system's own message tables through FormatMessage,
// so these run on Windows (or Wine), not against a copy of the texts. CTest
// runs them again with Wine's messages in French and in German
// (LC_ALL=fr_FR.UTF-8, de_DE.UTF-8), whose texts have letters outside ASCII.
#include "core/windows/WindowsError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace {

// The text as UTF-16, or nothing where it is not valid UTF-8.
std::optional<std::wstring> FromUtf8(const char* text) {
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (length <= 0) return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide.data(), length);
    wide.pop_back();  // the terminating zero
    return wide;
}

std::wstring SystemText(DWORD code) {
    wchar_t text[256] = {};
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, text, 256, nullptr);
    return text;
}

}  // namespace

TEST(WindowsErrorTest, TextIsTheSystemsDescriptionOfTheCodeInUtf8) {
    for (const DWORD code : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_NOT_ENOUGH_MEMORY,
                             ERROR_HOTKEY_ALREADY_REGISTERED}) {
        const WinUtil::WindowsError error(code);
        EXPECT_EQ(code, error.Code());
        // The wording differs between systems and languages; it is whatever
        // the system's table holds for the code, end of line included.
        const std::wstring expected = SystemText(code);
        ASSERT_FALSE(expected.empty()) << code;
        const std::optional<std::wstring> text = FromUtf8(error.what());
        ASSERT_TRUE(text) << code << ": not UTF-8";
        EXPECT_EQ(expected, *text) << code;
    }
}

TEST(WindowsErrorTest, AccentedLettersOfTheUsersLanguageArriveInUtf8) {
    // Texts with such a letter on Windows and in Wine alike.
    struct Case {
        WORD language;
        const char* name;
        DWORD code;
        const char* letter;
    };
    const Case cases[] = {
        {LANG_FRENCH, "French", ERROR_ACCESS_DENIED, "\xC3\xA9"},       // "Accès refusé."
        {LANG_GERMAN, "German", ERROR_NOT_ENOUGH_MEMORY, "\xC3\xBC"},  // "Nicht genügend …"
    };
    const LANGID language = GetUserDefaultUILanguage();
    for (const Case& entry : cases) {
        if (PRIMARYLANGID(language) != entry.language) continue;
        const std::wstring system = SystemText(entry.code);
        if (std::none_of(system.begin(), system.end(), [](wchar_t c) { return c > 0x7E; })) {
            GTEST_SKIP() << "this system has no " << entry.name << " message table: its text for " << entry.code
                         << " is plain ASCII";
        }
        const std::string text = WinUtil::WindowsError(entry.code).what();
        EXPECT_NE(std::string::npos, text.find(entry.letter)) << entry.name << ": " << text;
        EXPECT_TRUE(FromUtf8(text.c_str())) << entry.name << ": not UTF-8";
        return;
    }
    GTEST_SKIP() << "the system's messages are not in French or German here (user interface language 0x" << std::hex
                 << language << "); Wine takes the language from LC_ALL";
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
