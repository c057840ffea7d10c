// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CatalogueCheck.h"
#include "settings/RegularFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

std::string Shipped() {
    const auto bytes = ReadRegularFile(std::filesystem::path(SONARI_LANGUAGES_DIR) / "German.mo", MaxCatalogueSize);
    return bytes ? *bytes : std::string();
}

std::uint32_t WordAt(const std::string& bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(bytes[offset + i])} << (8 * i);
    return value;
}

void SetWord(std::string& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The ways a catalogue file gets damaged: cut short, tables or strings
// pointing outside, offsets that wrap around, a string without its end.
TEST(CatalogueCheckTest, AcceptsTheShippedCatalogueAndRefusesEveryDamagedVariant) {
    const std::string good = Shipped();
    ASSERT_GT(good.size(), 100u);
    EXPECT_TRUE(IsSoundCatalogue(good));

    const std::uint32_t originals = WordAt(good, 12);
    const std::uint32_t translations = WordAt(good, 16);
    const struct {
        const char* name;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"cut at 30 %", [](std::string& b) { b.resize(b.size() * 3 / 10); }},
        {"cut at 50 %", [](std::string& b) { b.resize(b.size() / 2); }},
        {"cut inside the header", [](std::string& b) { b.resize(20); }},
        {"original table past the end", [](std::string& b) { SetWord(b, 12, static_cast<std::uint32_t>(b.size())); }},
        {"string count far too large", [](std::string& b) { SetWord(b, 8, 0x20000000); }},
        {"string offset wraps around", [&](std::string& b) { SetWord(b, translations + 4, 0xFFFFFFF0); }},
        {"string length wraps around", [&](std::string& b) { SetWord(b, originals + 8, 0xFFFFFFFF); }},
        {"string without its end",
         [&](std::string& b) { b[WordAt(b, translations + 4) + WordAt(b, translations)] = 'x'; }},
        // Found by the fuzz target: the toolkit reads the first entry (the
        // header) of each table even when the catalogue says it has none.
        {"no strings, first translation wraps around", [&](std::string& b) {
             SetWord(b, 8, 0);
             SetWord(b, translations, 0xFFFFFFFF);
             SetWord(b, translations + 4, 0xFF3F0000);
         }},
        // Found by the fuzz target too: without a header the toolkit has no
        // plural rule, and a plural lookup crashes it.
        {"first string is not the header", [&](std::string& b) {
             SetWord(b, originals, WordAt(b, originals + 8));
             SetWord(b, originals + 4, WordAt(b, originals + 12));
         }},
        {"hash table past the end", [](std::string& b) { SetWord(b, 20, 0x10000); }},
        {"unknown major revision", [](std::string& b) { SetWord(b, 4, 0x00020000); }},
        {"byte-swapped magic, garbage body", [](std::string& b) {
             SetWord(b, 0, 0xde120495);
             for (std::size_t i = 4; i < b.size(); ++i) b[i] = static_cast<char>(i * 37);
         }},
        {"not a catalogue at all", [](std::string& b) { b = "not a catalogue"; }},
        {"larger than any catalogue of ours", [](std::string& b) { b.resize(MaxCatalogueSize + 1); }},
    };
    for (const auto& c : cases) {
        std::string damaged = good;
        c.damage(damaged);
        EXPECT_FALSE(IsSoundCatalogue(damaged)) << c.name;
    }
}

// A little-endian catalogue of the header and the given pairs, as msgfmt
// lays it out: both tables, no hash table, then the strings.
std::string Catalogue(const std::string& header, const std::vector<std::pair<std::string, std::string>>& texts) {
    std::vector<std::pair<std::string, std::string>> entries{{"", header}};
    entries.insert(entries.end(), texts.begin(), texts.end());
    const auto count = static_cast<std::uint32_t>(entries.size());
    std::string bytes(28 + 16 * std::size_t{count}, '\0');
    SetWord(bytes, 0, 0x950412de);
    SetWord(bytes, 8, count);
    SetWord(bytes, 12, 28);
    SetWord(bytes, 16, 28 + 8 * count);
    for (std::uint32_t i = 0; i < count; ++i) {
        for (const auto& [table, text] : {std::pair{28u, &entries[i].first}, std::pair{28 + 8 * count, &entries[i].second}}) {
            SetWord(bytes, table + 8 * i, static_cast<std::uint32_t>(text->size()));
            SetWord(bytes, table + 8 * i + 4, static_cast<std::uint32_t>(bytes.size()));
            bytes += *text;
            bytes += '\0';
        }
    }
    return bytes;
}

std::string WithCharset(const std::string& charset) {
    return Catalogue("Content-Type: text/plain; charset=" + charset + "\nPlural-Forms: nplurals=2; plural=(n != 1);\n",
                     {{"Options", "Einstellungen"}});
}

// The toolkit finds a string's end by the character set's terminator: where
// that is wider than the catalogue's single NUL, it reads past the data.
TEST(CatalogueCheckTest, TakesOnlyCharacterSetsWhoseStringsEndInOneNul) {
    for (const char* charset : {"UTF-8", "utf-8", "UTF8", "ISO-8859-1", "iso-8859-15", "KOI8-R", "CP1251",
                                "windows-1252", "US-ASCII", "ASCII", "CHARSET", ""})
        EXPECT_TRUE(IsSoundCatalogue(WithCharset(charset))) << charset;
    for (const char* charset : {"UTF16", "UTF-16", "UTF-16LE", "UTF-16BE", "UCS-2", "UCS-2LE", "UTF32", "UTF-32",
                                "UCS-4", "UCS4", "UNICODE", "WCHAR_T", "UTF-7", "UTF-8 ", "UTF-8//IGNORE", "x"})
        EXPECT_FALSE(IsSoundCatalogue(WithCharset(charset))) << '"' << charset << '"';

    // No Content-Type at all, or one whose line never ends, leaves the toolkit
    // on the locale's conversion.
    EXPECT_TRUE(IsSoundCatalogue(Catalogue("Project-Id-Version: sonari\n", {{"Options", "Einstellungen"}})));
    EXPECT_TRUE(IsSoundCatalogue(Catalogue("Content-Type: text/plain; charset=UTF-16", {})));
    // Only the header's first string counts, as the toolkit stops at its NUL.
    EXPECT_TRUE(IsSoundCatalogue(Catalogue(
        std::string("Content-Type: text/plain; charset=UTF-8\n") + '\0' + "Content-Type: text/plain; charset=UTF-16\n",
        {})));
}

TEST(CatalogueCheckTest, RefusesEveryCatalogueThatOnceMadeTheToolkitFail) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SONARI_CATALOGUE_REGRESSIONS)) {
        const auto bytes = ReadRegularFile(entry.path(), MaxCatalogueSize);
        ASSERT_TRUE(bytes) << entry.path();
        EXPECT_FALSE(IsSoundCatalogue(*bytes)) << entry.path();
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

}  // namespace
