// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/EmbeddedResources.h"

#include "resources/EmbeddedResourceTable.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace Resources {

namespace {

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::toupper(x) == std::toupper(y);
    });
}

}  // namespace

std::optional<Block> Find(Type type, std::string_view name) noexcept {
    const Detail::Entry* end = Detail::table + Detail::tableSize;
    const Detail::Entry* found = std::find_if(Detail::table, end, [&](const Detail::Entry& entry) {
        return entry.type == type && EqualIgnoringCase(entry.name, name);
    });
    if (found == end) return std::nullopt;
    return Block{found->data, found->size};
}

}  // namespace Resources
