// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TraySize.h"

#include "core/GuiThread.h"
#include "ui/linux/GtkTrayWindows.h"

#include <gtk/gtk.h>

#include <algorithm>

// The toolkit's GTK status icon lives in a GTK tray window of its own, which
// the tray host sizes; across the panel that size is the icon's (as GTK's own
// status icon computes it), in device pixels on a scaled screen.
struct TraySize::Impl {
    Handler changed;
    int pixels = Default;
    int scale = 1;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);

    static void OnAllocate(GtkWidget* window, GdkRectangle* allocation, gpointer self) {
        auto& impl = *static_cast<Impl*>(self);
        GtkOrientation orientation = GTK_ORIENTATION_HORIZONTAL;
        if (g_object_class_find_property(G_OBJECT_GET_CLASS(window), "orientation"))
            g_object_get(window, "orientation", &orientation, nullptr);
        const int logical = orientation == GTK_ORIENTATION_HORIZONTAL ? allocation->height : allocation->width;
        // Tiny while the tray is still placing it; no tray draws icons above 256.
        const int scale = gtk_widget_get_scale_factor(window);
        const int pixels = std::clamp(logical * scale, Default, 256);
        if (pixels == impl.pixels && scale == impl.scale) return;
        impl.pixels = pixels;
        impl.scale = scale;
        // A new picture now would resize the window inside its own allocation.
        GuiThread::PostWhileAlive(impl.alive, [&impl, pixels] { impl.changed(pixels); });
    }
};

TraySize::TraySize(Handler changed) : impl_(std::make_unique<Impl>()) { impl_->changed = std::move(changed); }

TraySize::~TraySize() {
    ForEachGtkTrayWindow([this](GtkWidget* window) { g_signal_handlers_disconnect_by_data(window, impl_.get()); });
}

int TraySize::Pixels() const { return impl_->pixels; }

double TraySize::Scale() const { return impl_->scale; }

void TraySize::Attach() noexcept {
    ForEachGtkTrayWindow([this](GtkWidget* window) {
        if (g_signal_handler_find(window, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, impl_.get())) return;
        // After GTK's status icon has seen the new size, so ours is the picture that stays.
        g_signal_connect_after(window, "size-allocate", G_CALLBACK(Impl::OnAllocate), impl_.get());
    });
}
