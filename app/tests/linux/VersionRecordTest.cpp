// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VersionRecord.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

TEST(StartUpTest, VersionRecordAnswersTrueOnceThenFalse) {
    const std::filesystem::path folder = std::filesystem::path(std::getenv("HOME")) / "version-test";
    const std::filesystem::path record = folder / "nested" / "version";
    std::filesystem::remove_all(folder);

    EXPECT_TRUE(IsNewVersionInstalled(record));   // missing
    EXPECT_FALSE(IsNewVersionInstalled(record));  // written by the first call
    std::ofstream(record) << "0x00010006\n";      // an older version
    EXPECT_TRUE(IsNewVersionInstalled(record));
    EXPECT_FALSE(IsNewVersionInstalled(record));
    std::ofstream(record) << "garbage";
    EXPECT_TRUE(IsNewVersionInstalled(record));
    EXPECT_FALSE(IsNewVersionInstalled(record));
    // A FIFO in its place would block a reader for good; it is replaced by the record.
    std::filesystem::remove(record);
    ASSERT_EQ(0, mkfifo(record.c_str(), 0600));
    EXPECT_TRUE(IsNewVersionInstalled(record));
    EXPECT_FALSE(IsNewVersionInstalled(record));
}

}  // namespace
