// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/system/error_code.hpp>

// Errors of the X server (the protocol's error codes, such as BadAccess for a
// combination another client has grabbed) and the program's own reasons for
// refusing a key, described in one category.
namespace X11Error {

// Codes above the protocol's range: refusals decided before asking the server.
enum Code : int {
    NoKeySymbol = 1001,        // the virtual key has no X key symbol
    NoKeyCode = 1002,          // the keyboard has no key for the symbol
    NoModifier = 1003,         // a modifier (Win) is not mapped on this server
    AlreadyRegistered = 1004,  // this program already holds the combination
};

const boost::system::error_category& Category() noexcept;

}  // namespace X11Error
