// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CatalogueSearch.h"
#include "settings/ToolkitLanguages.h"
#include "settings/Wx28Languages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Checks the tables that tie stored language codes to toolkit languages, names and catalogue
// paths. ReadTsv loads the recorded data files, and the first two tests compare the built-in
// tables with them row by row. The others use fixed examples for the lookup by name and for the
// order in which catalogue paths are tried, where the first match counts.
const std::filesystem::path Data = SONARI_SETTINGS_DATA;

// Drops the header line and splits the others at tabs. An empty last cell yields no field, so such
// a row is one shorter. A file that can't be opened gives no rows at all rather than an error,
// which is why callers check the row count before they loop.
std::vector<std::vector<std::string>> ReadTsv(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
        rows.push_back(fields);
    }
    return rows;
}

// Stored codes reach the toolkit through their identifiers; the mapping file
// records which wxWidgets 3.2 value each identifier has.
TEST(LanguageTable, StoredCodesMapToTheToolkitLanguageOfTheSameIdentifier) {
    const auto rows = ReadTsv(Data / "wx28-to-wx32-languages.tsv");
    // Without this an unreadable file would leave the loop with nothing to check and the test
    // would pass.
    ASSERT_EQ(rows.size(), 232u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row[1]);
        // Column 0 holds the stored code and column 3 the toolkit's number; column 1, the
        // identifier, is shown on failure.
        EXPECT_EQ(ToToolkitLanguage(std::stoi(row[0])), std::stoi(row[3]));
    }
    EXPECT_EQ(ToToolkitLanguage(56), wxLANGUAGE_ENGLISH);
    EXPECT_EQ(ToToolkitLanguage(87), wxLANGUAGE_GERMAN);
    EXPECT_EQ(ToToolkitLanguage(0), wxLANGUAGE_DEFAULT);
    // Code 1 and codes outside the table on either side give the unknown language, so a damaged
    // setting needs no range check before the call.
    EXPECT_EQ(ToToolkitLanguage(1), wxLANGUAGE_UNKNOWN);
    EXPECT_EQ(ToToolkitLanguage(-3), wxLANGUAGE_UNKNOWN);
    EXPECT_EQ(ToToolkitLanguage(100000), wxLANGUAGE_UNKNOWN);
}

TEST(LanguageTable, KeepsTheOldTableInItsOwnOrder) {
    const auto rows = ReadTsv(Data / "wx28-languages.tsv");
    const auto table = GetWx28Languages();
    // Equal sizes are required before the loop, which uses one index for both.
    ASSERT_EQ(table.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Compared position by position because order carries meaning: a lookup by language part
        // takes the first row that fits, so "de" gives 87 only while German stands before its
        // variants.
        EXPECT_EQ(table[i].code, std::stoi(rows[i][0]));
        EXPECT_EQ(table[i].canonicalName, rows[i][2]);
        EXPECT_EQ(table[i].description, rows[i][3]);
    }
}

struct NameCase {
    const char* name;
    int code;  // 0: no match
};

TEST(LanguageTable, NameLookupPrefersExactNamesThenTheFirstLanguagePart) {
    // Letter case is ignored, so "de_at" finds 88. "sr" has only a language part and gets the
    // first Serbian row, 162, while the full "sr_RS@latin" reaches 164. "_" has an empty language
    // part and must match nothing.
    const NameCase cases[] = {
        {"German", 87}, {"GERMAN", 87},        {"de_DE", 87}, {"de", 87},   {"de_at", 88},
        {"sr", 162},    {"sr_RS@latin", 164}, {"en", 56},    {"en_GB", 56}, {"English (U.K.)", 57},
        {"Klingon", 0}, {"", 0},              {"_", 0},
    };
    for (const NameCase& c : cases) {
        const Wx28Language* found = FindWx28LanguageByName(c.name);
        // No match comes back as a null pointer, which is written as 0 to fit the table.
        EXPECT_EQ(found ? found->code : 0, c.code) << '"' << c.name << '"';
    }
}

TEST(CatalogueSearch, TriesTheCanonicalNameThenItsLanguagePartInEveryPrefix) {
    const std::vector<std::filesystem::path> prefixes{".", "/opt/s/languages"};
    // The full name is tried in every prefix before the language part is tried in any. Two names,
    // two prefixes and three places each make twelve paths; "./German.mo" doesn't depend on the
    // name, so it appears in both rounds and is not removed.
    const std::vector<std::filesystem::path> expected{
        "./de_DE/LC_MESSAGES/German.mo", "./German.mo", "./de_DE/German.mo",
        "/opt/s/languages/de_DE/LC_MESSAGES/German.mo", "/opt/s/languages/German.mo", "/opt/s/languages/de_DE/German.mo",
        "./de/LC_MESSAGES/German.mo", "./German.mo", "./de/German.mo",
        "/opt/s/languages/de/LC_MESSAGES/German.mo", "/opt/s/languages/German.mo", "/opt/s/languages/de/German.mo",
    };
    EXPECT_EQ(GetCatalogueCandidates("German.mo", "de_DE", prefixes, false), expected);
    // "ab" has no territory to strip, so there is no second round and only three paths remain.
    EXPECT_EQ(GetCatalogueCandidates("Abkhazian.mo", "ab", {"/l"}, false),
              (std::vector<std::filesystem::path>{"/l/ab/LC_MESSAGES/Abkhazian.mo", "/l/Abkhazian.mo", "/l/ab/Abkhazian.mo"}));
}

TEST(CatalogueSearch, InstalledCataloguesAreNamedByTheProgram) {
    // The rounds are the same as above, but with one place per prefix: two names and two prefixes
    // give four paths.
    EXPECT_EQ(GetInstalledCatalogueCandidates("de_DE", {"/usr/share/locale", "/l"}),
              (std::vector<std::filesystem::path>{
                  "/usr/share/locale/de_DE/LC_MESSAGES/sonari.mo", "/l/de_DE/LC_MESSAGES/sonari.mo",
                  "/usr/share/locale/de/LC_MESSAGES/sonari.mo", "/l/de/LC_MESSAGES/sonari.mo"}));
    EXPECT_EQ(GetInstalledCatalogueCandidates("ab", {"/l"}),
              (std::vector<std::filesystem::path>{"/l/ab/LC_MESSAGES/sonari.mo"}));
}

}  // namespace
