// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/EmbeddedResources.h"

#include "resources/EmbeddedResourceTable.h"

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace Resources {

namespace {

// The kernel's link to the running executable, which does not depend on the working directory or
// on how the program was started.
constexpr const char* OwnFile = "/proc/self/exe";

// With both end iterators given, std::equal also compares the lengths, so a prefix is no match.
// The unsigned char parameters matter because toupper is undefined for negative values.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::toupper(x) == std::toupper(y);
    });
}

// Succeeds only if all `size` bytes were read: short reads are continued, interrupted ones
// repeated, and an early end of file is a failure. pread leaves the file position alone, so
// callers can share one descriptor.
bool ReadAt(int fd, void* buffer, std::size_t size, off_t offset) {
    auto* bytes = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t got = pread(fd, bytes, size, offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        bytes += got;
        size -= static_cast<std::size_t>(got);
        offset += got;
    }
    return true;
}

// The executable's file, opened once and kept open: the tray reads the
// directory of each of its hundred-odd pictures at start.
int OwnFileDescriptor() {
    static const int fd = open(OwnFile, O_RDONLY | O_CLOEXEC);
    return fd;
}

// Where the resource section starts in the executable's file, found through
// the section headers; the size must be the one this build wrote.
std::optional<off_t> FindSection() {
    const int fd = OwnFileDescriptor();
    if (fd < 0) return std::nullopt;
    ElfW(Ehdr) header;
    // The section table is read straight into an array of Shdr, so the entry size must match, and
    // the name section's index must lie inside the table before it is used.
    if (!ReadAt(fd, &header, sizeof header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_shentsize != sizeof(ElfW(Shdr)) || header.e_shstrndx >= header.e_shnum) {
        return std::nullopt;
    }
    std::vector<ElfW(Shdr)> sections(header.e_shnum);
    if (!ReadAt(fd, sections.data(), sections.size() * sizeof(ElfW(Shdr)), static_cast<off_t>(header.e_shoff))) {
        return std::nullopt;
    }
    const ElfW(Shdr)& nameSection = sections[header.e_shstrndx];
    std::string names(nameSection.sh_size, '\0');
    if (!ReadAt(fd, names.data(), names.size(), static_cast<off_t>(nameSection.sh_offset))) return std::nullopt;
    for (const ElfW(Shdr)& section : sections) {
        // sh_name is an offset into the name table, so it is checked against the table's size
        // before the name is compared.
        if (section.sh_name < names.size() && names.c_str() + section.sh_name == std::string_view(Detail::SectionName) &&
            section.sh_size == Detail::sectionSize) {
            return static_cast<off_t>(section.sh_offset);
        }
    }
    return std::nullopt;
}

std::optional<Block> Read(const Detail::Entry& entry) {
    // Searched for once; a section that was not found is remembered as well, and later reads then
    // fail at once.
    static const std::optional<off_t> section = FindSection();
    if (!section) return std::nullopt;
    // An empty resource still gets one byte, so its block points at real storage.
    std::shared_ptr<unsigned char[]> storage(new (std::nothrow) unsigned char[std::max<std::size_t>(entry.size, 1)]);
    if (!storage) return std::nullopt;
    if (!ReadAt(OwnFileDescriptor(), storage.get(), entry.size, *section + static_cast<off_t>(entry.offset))) {
        return std::nullopt;
    }
    // Braces evaluate from left to right, so the pointer is taken before the move empties
    // `storage`.
    return Block{storage.get(), entry.size, std::move(storage)};
}

}  // namespace

// Scans the table in order and returns the first entry of that type and name. An unknown name and
// a failed read both give nullopt.
std::optional<Block> Find(Type type, std::string_view name) noexcept {
    const Detail::Entry* end = Detail::table + Detail::tableSize;
    const Detail::Entry* found = std::find_if(Detail::table, end, [&](const Detail::Entry& entry) {
        return entry.type == type && EqualIgnoringCase(entry.name, name);
    });
    if (found == end) return std::nullopt;
    // Exceptions from the buffers in FindSection end here too. The static in Read then stays
    // uninitialised, and the next call searches again.
    try {
        return Read(*found);
    } catch (...) {
        return std::nullopt;  // the shared block's own allocation
    }
}

}  // namespace Resources
