// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// Counts the bells the X server rings, through a connection of its own, so a
// test hears the warning beep exactly as the user would.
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
