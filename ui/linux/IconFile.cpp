// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/linux/IconFile.h"

#include "core/Error.h"
#include "ui/ResourceBytes.h"

#include <wx/ffile.h>

#include <cstring>

namespace {

// Brings an icon file into memory and lists the square pictures in it. ReadIconFile takes the
// bytes from a resource or from disk and keeps their owner in the result, and ReadDirectory then
// records entries that point into those bytes, so an entry is valid only as long as its IconFile.
std::uint32_t Little32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// 6 bytes of header, then 16 per picture: width, height, ..., length, offset.
void ReadDirectory(IconFile& icon) {
    static constexpr unsigned char PngSignature[] = {0x89, 'P', 'N', 'G'};
    const unsigned char* d = icon.data;
    if (icon.size < 6 || d[0] != 0 || d[1] != 0 || d[2] != 1 || d[3] != 0) return;
    const std::size_t count = d[4] | d[5] << 8;
    // Stops at the last whole record: if the header claims 2 pictures but the data is 30 bytes
    // long, only the first is read, as the second would need 38.
    for (std::size_t i = 0; i < count && 6 + 16 * (i + 1) <= icon.size; ++i) {
        const unsigned char* e = d + 6 + 16 * i;
        const int width = e[0] ? e[0] : 256, height = e[1] ? e[1] : 256;
        const std::uint32_t length = Little32(e + 8), offset = Little32(e + 12);
        // Subtracting avoids the overflow a sum of two 32-bit values could have. With 1000 bytes,
        // offset 900 and length 200, 200 exceeds the 100 left and the picture is skipped.
        if (width != height || offset > icon.size || length > icon.size - offset) continue;
        const bool png = length >= sizeof PngSignature && std::memcmp(d + offset, PngSignature, sizeof PngSignature) == 0;
        icon.entries.push_back({static_cast<int>(i), width, png, d + offset, length});
    }
}

}  // namespace

std::optional<IconFile> ReadIconFile(const PictureName& picture) {
    IconFile icon;
    if (picture.isResource) {
        try {
            const ResourceBytes resource = LoadResourceBytes(ResourceKind::IconGroup, picture.name);
            icon.data = resource.data;
            icon.size = resource.size;
            icon.resource = resource.storage;
        } catch (const Core::Error&) {
            return std::nullopt;
        }
    } else {
        wxFFile file(picture.name, "rb");
        if (!file.IsOpened()) return std::nullopt;
        const wxFileOffset length = file.Length();
        if (length <= 0) return std::nullopt;
        icon.owned.resize(static_cast<std::size_t>(length));
        if (file.Read(icon.owned.data(), icon.owned.size()) != icon.owned.size()) return std::nullopt;
        // Taken after the resize, which may move the buffer.
        icon.data = reinterpret_cast<const unsigned char*>(icon.owned.data());
        icon.size = icon.owned.size();
    }
    ReadDirectory(icon);
    if (icon.entries.empty()) return std::nullopt;
    return icon;
}
