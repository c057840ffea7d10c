// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testing/ChildProcess.h"

#include <string>
#include <vector>

// Another X client: the grab holder helper, started with `arguments`
// ("hold KEY MODIFIERS" keeps a grab until stopped, "try ..." grabs and lets go).
class OtherClient {
public:
    explicit OtherClient(const std::vector<std::string>& arguments);

    // The first line it printed ("grabbed" or "refused").
    const std::string& Answer() const { return answer_; }
    // Its exit status; waits for it to end.
    int Wait() { return process_.Wait(); }

private:
    ChildProcess process_;
    std::string answer_;
};

// Whether another client could grab the key with the modifiers, in every lock
// combination, right now (it releases the grab again at once).
bool OtherClientCanGrab(const std::string& keySymbol, const std::string& modifiers);
