// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// Calls `onRequest` on the GUI thread when the system asks the program to end
// (SIGTERM, SIGINT or SIGHUP on Linux; on Windows a close request to its
// windows, as taskkill sends, or the end of the session), so it leaves through the same clean
// path as the menu's Exit. When the display goes away (the X server ended),
// nothing can be closed or drawn any more: `onDisplayLoss` tidies what would
// outlive the process, at once, and the program ends with status 0.
void WatchTerminationRequests(std::function<void()> onRequest, std::function<void()> onDisplayLoss = nullptr);
void StopWatchingTerminationRequests() noexcept;
