// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TerminationRequests.h"

// A Windows GUI program is asked to end through its windows' messages, which
// the toolkit already turns into a clean exit; the desktop outlives it.
void WatchTerminationRequests(std::function<void()>, std::function<void()>) {}

void StopWatchingTerminationRequests() noexcept {}
