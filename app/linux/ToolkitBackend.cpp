// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ToolkitBackend.h"

#include <cstdlib>

// GTK prefers Wayland when a Wayland display is announced; there the global
// key grabs, the pointer anywhere on screen and the XEmbed tray do not exist,
// and GTK's status icon logs criticals. GDK_BACKEND set by the user wins.
void ChooseToolkitBackend() noexcept {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) setenv("GDK_BACKEND", "x11", 0);
}
