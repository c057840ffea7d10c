// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ResourceBytes.h"

#include "core/Error.h"
#include "resources/EmbeddedResources.h"

#include <boost/system/error_code.hpp>

#include <string>

namespace {

// Texts for failed look-ups in the table the build compiles in.
class ResourceErrorCategory : public boost::system::error_category {
public:
    // Nonzero, because Boost's error_code takes the value 0 as success.
    static constexpr int NotFound = 1;

    const char* name() const noexcept override { return "resource"; }
    std::string message(int code) const override {
        return code == NotFound ? "The specified resource name cannot be found in the executable."
                                : "Unknown resource error " + std::to_string(code);
    }
};

// One instance serves every caller, since Boost compares categories without an id of their own by
// address.
const ResourceErrorCategory& Category() {
    static const ResourceErrorCategory category;
    return category;
}

}  // namespace

// A resource that is found but has size 0 is refused like a missing one, with a SystemError of
// NotFound, so a returned block has at least one byte.
ResourceBytes LoadResourceBytes(ResourceKind kind, const wxString& name) {
    const auto type = kind == ResourceKind::IconGroup ? Resources::Type::IconGroup : Resources::Type::RawData;
    const std::string utf8 = name.utf8_string();
    const auto block = Resources::Find(type, utf8);
    if (!block || block->size == 0) throw Core::SystemError(ResourceErrorCategory::NotFound, Category());
    // The storage goes along with the pointer and size into the result.
    return {block->data, block->size, block->storage};
}
