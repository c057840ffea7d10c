// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CatalogueCheck.h"
#include "settings/RegularFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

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

}  // namespace
