// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/WarningBeep.h"

#include <gdk/gdk.h>

// GTK has a single bell; it rings through the display server, at once rather
// than whenever the connection is next flushed.
void PlayWarningBeep() noexcept {
    GdkDisplay* display = gdk_display_get_default();
    if (!display) return;
    gdk_display_beep(display);
    gdk_display_flush(display);
}
