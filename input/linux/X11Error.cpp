// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/linux/X11Error.h"

#include <X11/Xlib.h>

#include <string>

namespace {

// Names of the core protocol's errors, as the X server's documentation gives them.
const char* ProtocolErrorText(int code) noexcept {
    // Null for a code not listed here makes message() fall back to the bare number.
    switch (code) {
        case BadRequest: return "BadRequest (bad request code)";
        case BadValue: return "BadValue (integer parameter out of range for operation)";
        case BadWindow: return "BadWindow (invalid Window parameter)";
        case BadAccess: return "BadAccess (attempt to access private resource denied)";
        case BadAlloc: return "BadAlloc (insufficient resources for operation)";
        case BadImplementation: return "BadImplementation (server does not implement operation)";
        default: return nullptr;
    }
}

// Turns both kinds of code into text: the program's own refusals first, then protocol errors. The
// two cannot collide, because a protocol error code fits in one byte and the refusals start at
// 1001.
class Category final : public boost::system::error_category {
public:
    const char* name() const noexcept override { return "X11"; }

    std::string message(int code) const override {
        switch (code) {
            case X11Error::NoKeySymbol: return "The key has no X key symbol";
            case X11Error::NoKeyCode: return "The keyboard has no key with this key symbol";
            case X11Error::NoModifier: return "The modifier is not mapped on this X server";
            case X11Error::AlreadyRegistered: return "Hot key is already registered";
        }
        if (const char* text = ProtocolErrorText(code)) return text;
        // BadMatch, code 8, has no text above and becomes "X error 8".
        return "X error " + std::to_string(code);
    }
};

}  // namespace

const boost::system::error_category& X11Error::Category() noexcept {
    // One shared instance, as Boost may compare categories by address. The leading :: is needed
    // because plain Category here names this function.
    static const ::Category category;
    return category;
}
