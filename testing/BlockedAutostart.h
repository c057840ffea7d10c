// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the list of programs started at log-on unwritable for as long as it
// lives, so that adding the program to it fails as on a broken system.
class BlockedAutostart {
public:
    // Why it cannot be done here; nullptr where it can.
    static const char* Impossibility();

    BlockedAutostart();
    ~BlockedAutostart();
    BlockedAutostart(const BlockedAutostart&) = delete;
    BlockedAutostart& operator=(const BlockedAutostart&) = delete;
};
