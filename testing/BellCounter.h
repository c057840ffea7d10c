// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// Counts the warning beeps the program sounds, as the user would hear them:
// on Linux the bells the X server rings, through a connection of its own.
class BellCounter {
public:
    // Why beeps cannot be counted here; nullptr where they can.
    static const char* Deafness();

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
