// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// Counts the warning beeps the program sounds: on Linux the bells the X
// server rings, as the user hears them, through a connection of its own; on
// Windows the beeps the program asks the system for.
class BellCounter {
public:
    BellCounter();
    ~BellCounter();
    BellCounter(const BellCounter&) = delete;
    BellCounter& operator=(const BellCounter&) = delete;

    bool IsListening() const;
    // Bells rung since the last call.
    int Take();

private:
    struct Connection;
    std::unique_ptr<Connection> connection_;
};
