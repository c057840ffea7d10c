// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Picks the toolkit's display backend before the toolkit starts. Sonari's hot
// keys, mouse gestures and tray hosts are X11's, so in a Wayland session it
// runs through XWayland, unless the user chose a backend themselves.
void ChooseToolkitBackend() noexcept;
