// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <X11/Xlib.h>

// Whether the X server acts on this key itself instead of reporting it: the
// keyboard map binds the key, at the level the modifiers select, to a server
// action (video-mode switch, terminate, console switch). Such presses reach no
// client, grab or not; only XInput2 raw events still show them.
bool IsConsumedByServer(Display* display, KeyCode key, unsigned int modifiers, int group) noexcept;
