// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/KeyboardGrab.h"

#include <gtk/gtk.h>
#include <wx/window.h>

namespace {

GdkSeat* Seat(wxWindow& window) {
    GtkWidget* widget = window.GetHandle();
    return widget ? gdk_display_get_default_seat(gtk_widget_get_display(widget)) : nullptr;
}

}  // namespace

void GrabKeyboard(wxWindow& window) noexcept {
    GtkWidget* widget = window.GetHandle();
    GdkSeat* seat = Seat(window);
    if (!widget || !seat) return;
    GdkWindow* top = gtk_widget_get_window(gtk_widget_get_toplevel(widget));
    // Our own windows keep getting their events; the rest of the keyboard comes here.
    if (top) gdk_seat_grab(seat, top, GDK_SEAT_CAPABILITY_KEYBOARD, TRUE, nullptr, nullptr, nullptr, nullptr);
}

void UngrabKeyboard(wxWindow& window) noexcept {
    if (GdkSeat* seat = Seat(window)) gdk_seat_ungrab(seat);
}

bool CaptureSeesRegisteredHotKeys() noexcept { return true; }
