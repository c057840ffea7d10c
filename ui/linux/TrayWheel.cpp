// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayWheel.h"

#include "ui/linux/GtkTrayWindows.h"

#include <gtk/gtk.h>

// The toolkit's tray icon is a GTK status icon, embedded through a GTK tray
// window of its own; that window's scroll events are the wheel over the icon.
struct TrayWheel::Impl {
    Handler onTurn;

    static gboolean OnScroll(GtkWidget*, GdkEventScroll* event, gpointer self) {
        const auto& impl = *static_cast<Impl*>(self);
        double dx = 0.0, dy = 0.0;
        if (event->direction == GDK_SCROLL_UP) {
            impl.onTurn(true);
        } else if (event->direction == GDK_SCROLL_DOWN) {
            impl.onTurn(false);
        } else if (event->direction == GDK_SCROLL_SMOOTH && gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(event), &dx, &dy) && dy != 0.0) {
            impl.onTurn(dy < 0.0);
        }
        return TRUE;
    }
};

TrayWheel::TrayWheel(Handler onTurn) : impl_(std::make_unique<Impl>()) { impl_->onTurn = std::move(onTurn); }

TrayWheel::~TrayWheel() {
    ForEachGtkTrayWindow([this](GtkWidget* window) { g_signal_handlers_disconnect_by_data(window, impl_.get()); });
}

void TrayWheel::Attach() noexcept {
    ForEachGtkTrayWindow([this](GtkWidget* window) {
        if (g_signal_handler_find(window, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, impl_.get())) return;
        gtk_widget_add_events(window, GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK);
        g_signal_connect(window, "scroll-event", G_CALLBACK(Impl::OnScroll), impl_.get());
    });
}
