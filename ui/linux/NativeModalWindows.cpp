// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModalWindows.h"

#include <gtk/gtk.h>

// Message boxes are GTK dialogs run by gtk_dialog_run; a pop-up menu is a
// GTK menu in a pop-up window of its own. Both are among GTK's top-levels.
void CloseNativeModalWindows() noexcept {
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item; item = item->next) g_object_ref(item->data);  // closing may drop GTK's own
    for (GList* item = windows; item; item = item->next) {
        GtkWindow* window = GTK_WINDOW(item->data);
        if (!gtk_widget_get_visible(GTK_WIDGET(window))) continue;
        if (GTK_IS_DIALOG(window) && gtk_window_get_modal(window)) {
            gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_DELETE_EVENT);
        } else if (GtkWidget* child = gtk_bin_get_child(GTK_BIN(window)); child && GTK_IS_MENU(child)) {
            gtk_menu_shell_cancel(GTK_MENU_SHELL(child));
        }
    }
    g_list_free_full(windows, g_object_unref);
}
