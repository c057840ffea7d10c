// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Calls `onRequest` on the GUI thread when the system asks the program to end
// (SIGTERM, SIGINT or SIGHUP on Linux), so it leaves through the same clean path as
// the menu's Exit.
void WatchTerminationRequests(std::function<void()> onRequest);
void StopWatchingTerminationRequests() noexcept;
