// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Tells the first press of a click from the second press of a double click,
// by the time between them. Three quick presses are a double click and a new click.
class DoubleClickFilter {
public:
    // Whether a press at `time` (ms, wrapping) starts a click; a time of 0
    // (unknown) always does.
    bool Accept(std::uint32_t time, std::uint32_t doubleClickInterval) {
        if (time != 0 && pending_ && time - last_ <= doubleClickInterval) {
            pending_ = false;
            return false;
        }
        pending_ = time != 0;
        last_ = time;
        return true;
    }

private:
    bool pending_ = false;
    std::uint32_t last_ = 0;
};
