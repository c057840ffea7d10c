// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Calls `onRequest` on the GUI thread when the system asks the program to end
// (SIGTERM, SIGINT or SIGHUP on Linux) or its display goes away (the X server
// ended), so it leaves through the same clean path as the menu's Exit.
void WatchTerminationRequests(std::function<void()> onRequest);
void StopWatchingTerminationRequests() noexcept;
// The display is gone: nothing can be shown any more, and a failure that
// follows is the loss, not a fault of its own.
bool HasLostDisplay() noexcept;
