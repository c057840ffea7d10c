// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/CatalogueCheck.h"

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

private:
    std::string_view bytes_;
    bool swapped_;
};

}  // namespace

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
           (hashSize == 0 || reader.Holds(hashOffset, std::uint64_t{hashSize} * 4));
}
