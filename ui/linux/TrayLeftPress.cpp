// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayLeftPress.h"

#include <gtk/gtk.h>

// Hands filter_ the current event's time and GTK's double-click time, or 400 ms if there are no
// settings.
bool TrayLeftPress::IsNewPress() {
    gint interval = 400;
    if (GtkSettings* settings = gtk_settings_get_default())
        g_object_get(settings, "gtk-double-click-time", &interval, nullptr);
    return filter_.Accept(gtk_get_current_event_time(), static_cast<std::uint32_t>(interval));
}
