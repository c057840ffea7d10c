// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/BlockedAutostart.h"

// The list is a registry key of the user's own, and Wine does not enforce the
// registry's permissions.
const char* BlockedAutostart::Impossibility() {
    return "the user's log-on list in the registry cannot be made unwritable here";
}

BlockedAutostart::BlockedAutostart() = default;
BlockedAutostart::~BlockedAutostart() = default;
