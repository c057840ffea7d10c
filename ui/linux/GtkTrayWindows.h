// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtk/gtk.h>

#include <cstring>

// Calls visit(GtkWidget*) for each of the toolkit's XEmbed tray windows: the
// toolkit reports neither their size nor wheel turns over them, so both are
// read from the GTK windows themselves.
template <class Visit>
void ForEachGtkTrayWindow(Visit visit) {
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next)
        if (std::strcmp(G_OBJECT_TYPE_NAME(item->data), "GtkTrayIcon") == 0) visit(GTK_WIDGET(item->data));
    g_list_free(windows);
}
