// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TerminationRequests.h"

// A Windows GUI program is asked to end through its windows' messages, which
// the toolkit already turns into a clean exit.
void WatchTerminationRequests(std::function<void()>) {}

void StopWatchingTerminationRequests() noexcept {}

// The desktop outlives the program there.
bool HasLostDisplay() noexcept { return false; }
