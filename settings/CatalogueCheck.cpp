// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CatalogueCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr std::uint32_t Magic = 0x950412de;
constexpr std::uint32_t SwappedMagic = 0xde120495;
constexpr std::size_t HeaderSize = 28;

class CatalogueReader {
public:
    CatalogueReader(std::string_view bytes, bool swapped) : bytes_(bytes), swapped_(swapped) {}

    std::uint32_t Word(std::size_t offset) const noexcept {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto byte = static_cast<std::uint8_t>(bytes_[offset + i]);
            value |= static_cast<std::uint32_t>(byte) << (swapped_ ? 8 * (3 - i) : 8 * i);
        }
        return value;
    }

    // [offset, offset + length) lies inside the data; computed without overflow.
    bool Holds(std::uint64_t offset, std::uint64_t length) const noexcept {
        return offset <= bytes_.size() && length <= bytes_.size() - offset;
    }

    // A table of `count` (length, offset) pairs whose strings are all inside and terminated.
    bool StringTableIsSound(std::uint32_t tableOffset, std::uint32_t count) const noexcept {
        if (!Holds(tableOffset, std::uint64_t{count} * 8)) return false;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint32_t length = Word(tableOffset + std::size_t{i} * 8);
            const std::uint32_t offset = Word(tableOffset + std::size_t{i} * 8 + 4);
            if (!Holds(offset, std::uint64_t{length} + 1) || bytes_[offset + length] != '\0') return false;
        }
        return true;
    }

    // The string a table's entry points at, up to its first NUL (the check
    // above has made sure there is one inside the data).
    std::string_view StringAt(std::uint32_t tableOffset) const noexcept {
        const std::string_view rest = bytes_.substr(Word(tableOffset + 4));
        return rest.substr(0, rest.find('\0'));
    }

private:
    std::string_view bytes_;
    bool swapped_;
};

bool SameIgnoringCase(std::string_view a, std::string_view b) noexcept {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Known by every iconv and by the toolkit's own converters: UTF-8, and the
// sets of one byte a character.
constexpr std::array SafeCharsets{
    "utf-8",        "utf8",
    "us-ascii",     "ascii",        "ansi_x3.4-1968", "iso-8859-1",   "iso-8859-2",   "iso-8859-3",
    "iso-8859-4",   "iso-8859-5",   "iso-8859-6",     "iso-8859-7",   "iso-8859-8",   "iso-8859-9",
    "iso-8859-10",  "iso-8859-13",  "iso-8859-14",    "iso-8859-15",  "iso-8859-16",  "koi8-r",
    "koi8-u",       "windows-1250", "windows-1251",   "windows-1252", "windows-1253", "windows-1254",
    "windows-1255", "windows-1256", "windows-1257",   "windows-1258", "cp1250",       "cp1251",
    "cp1252",       "cp1253",       "cp1254",         "cp1255",       "cp1256",       "cp1257",
    "cp1258",
};

}  // namespace

std::string_view DeclaredCatalogueCharset(std::string_view header) noexcept {
    constexpr std::string_view Field = "Content-Type: text/plain; charset=";
    header = header.substr(0, header.find('\0'));
    const std::size_t field = header.find(Field);
    if (field == std::string_view::npos) return {};
    const std::string_view rest = header.substr(field + Field.size());
    const std::size_t end = rest.find('\n');
    // The toolkit takes the value only when its line ends.
    return end == std::string_view::npos ? std::string_view() : rest.substr(0, end);
}

bool IsSafeCatalogueCharset(std::string_view charset) noexcept {
    if (charset.empty() || charset == "CHARSET") return true;
    return std::any_of(SafeCharsets.begin(), SafeCharsets.end(),
                       [&](std::string_view safe) { return SameIgnoringCase(charset, safe); });
}

bool IsSoundCatalogue(std::string_view bytes) noexcept {
    if (bytes.size() < HeaderSize || bytes.size() > MaxCatalogueSize) return false;
    const CatalogueReader little(bytes, false);
    const std::uint32_t magic = little.Word(0);
    if (magic != Magic && magic != SwappedMagic) return false;
    const CatalogueReader reader(bytes, magic == SwappedMagic);

    const std::uint32_t revision = reader.Word(4);
    if ((revision >> 16) > 1) return false;
    const std::uint32_t count = reader.Word(8);
    const std::uint32_t originals = reader.Word(12);
    const std::uint32_t translations = reader.Word(16);
    const std::uint32_t hashSize = reader.Word(20);
    const std::uint32_t hashOffset = reader.Word(24);
    // The toolkit reads the first entry of each table, the header, even of a
    // catalogue that claims to hold no strings: that one must be sound too.
    // Without a header (an empty first original) it has no plural rule, and
    // a plural lookup crashes it.
    const std::uint32_t read = count == 0 ? 1 : count;
    return reader.StringTableIsSound(originals, read) && reader.StringTableIsSound(translations, read) &&
           reader.Word(originals) == 0 &&
           (hashSize == 0 || reader.Holds(hashOffset, std::uint64_t{hashSize} * 4)) &&
           IsSafeCatalogueCharset(DeclaredCatalogueCharset(reader.StringAt(translations)));
}
