// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// True when the user is not to be disturbed by the on-screen display: a
// full-screen window (or, where the system tells, a presentation) is in front.
bool IsFullScreenActive();
