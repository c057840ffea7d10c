// SPDX-License-Identifier: GPL-3.0-or-later
// The installed-version record in the current user's registry. The tests run
// in a Wine prefix of their own, so they may change the user's keys.
#include "app/ProductInfo.h"
#include "app/VersionRecord.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <optional>

namespace {

constexpr const wchar_t* RecordKey = L"SOFTWARE\\Quenti\\Sonari";

// Gives nothing when the value is missing and also when it has another type, because the flag lets
// only a DWORD through.
std::optional<DWORD> StoredRecord() {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, RecordKey, L"version", RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

// Type and size are left to the caller, so a test can also store something that isn't a number.
// The key is created if it doesn't exist.
void Store(DWORD type, const void* data, DWORD size) {
    ASSERT_EQ(ERROR_SUCCESS, RegSetKeyValueW(HKEY_CURRENT_USER, RecordKey, L"version", type, data, size));
}

// The result is ignored, since a value that is already missing is what the test wants.
void RemoveRecord() { RegDeleteKeyValueW(HKEY_CURRENT_USER, RecordKey, L"version"); }

}  // namespace

TEST(WindowsVersionRecordTest, AMissingRecordCountsAsNewOnceAndIsWritten) {
    RemoveRecord();
    EXPECT_TRUE(IsNewVersionInstalled());
    EXPECT_EQ(std::optional<DWORD>(0x00010007), StoredRecord());
    // Ties the constant to the literal, so a new version number has to be entered in this test as
    // well.
    EXPECT_EQ(VersionRecord, 0x00010007u);
    EXPECT_FALSE(IsNewVersionInstalled());
    EXPECT_FALSE(IsNewVersionInstalled());
}

TEST(WindowsVersionRecordTest, AnotherOrUnreadableRecordCountsAsNew) {
    const DWORD older = 0x00010006;
    Store(REG_DWORD, &older, sizeof older);
    EXPECT_TRUE(IsNewVersionInstalled());
    EXPECT_EQ(std::optional<DWORD>(VersionRecord), StoredRecord());

    // The size includes the terminating null: four characters of two bytes, so 8 bytes.
    const wchar_t text[] = L"1.7";
    Store(REG_SZ, text, sizeof text);
    EXPECT_TRUE(IsNewVersionInstalled());
    // A DWORD can be read again, so the record replaced the text along with its type.
    EXPECT_EQ(std::optional<DWORD>(VersionRecord), StoredRecord());
    EXPECT_FALSE(IsNewVersionInstalled());
}
