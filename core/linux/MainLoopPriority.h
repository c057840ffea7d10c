// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <glib.h>

// The program's own event sources wait while the toolkit has events pending.
// GDK hands over one event per loop iteration, and the keyboard alone brings
// it several per key press (state notifications); a source of equal priority
// that is busy in every iteration, as under a flood of hot keys, leaves those
// events to pile up in Xlib's queue, whose entries are kept for good.
inline constexpr int LowerThanToolkitEvents = G_PRIORITY_DEFAULT + 1;
