// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DesktopTrayItem.h"

#include "core/Log.h"
#include "ui/TrayPicture.h"
#include "ui/linux/DBusMenu.h"
#include "ui/linux/StatusNotifierItem.h"
#include "ui/linux/StatusNotifierWatch.h"

#include <gio/gio.h>

#include <optional>
#include <thread>
#include <utility>

// Desktops that draw tray items themselves (KDE Plasma, GNOME Shell with the
// AppIndicator extension, LXQt, waybar and the other bars of Wayland
// compositors) do it through StatusNotifierItem on the session bus, with the
// menu as a dbusmenu. The item exists on the bus only while it is shown.
struct DesktopTrayItem::Impl {
    wxString title;
    Handlers handlers;
    GDBusConnection* bus = nullptr;
    std::unique_ptr<StatusNotifierWatch> watch;
    std::shared_ptr<const TrayPicture> picture;
    bool wanted = false;  // Show was called and Hide was not
    std::unique_ptr<DBusMenu> menu;
    std::unique_ptr<StatusNotifierItem> item;

    void Publish() {
        menu = std::make_unique<DBusMenu>(bus, handlers.menuWanted);
        item = std::make_unique<StatusNotifierItem>(
            bus, title, DBusMenu::ObjectPath, StatusNotifierItem::Handlers{handlers.activated, handlers.scrolled, handlers.contextMenu});
        if (picture) item->SetPicture(*picture);
    }

    void Withdraw() {
        item.reset();
        menu.reset();
    }

    void OnWatchChanged(bool available) {
        // A tray that restarted, or one that went: start again from nothing.
        Withdraw();
        if (available && wanted) Publish();
        if (handlers.availabilityChanged) handlers.availabilityChanged();
    }
};

namespace {

// The session bus connection made on a short-lived thread while start-up goes
// on, and the tray's state asked there: connecting, saying hello and asking
// take several milliseconds of waiting.
class EarlyBusConnection {
public:
    struct Result {
        GDBusConnection* bus = nullptr;  // owned: whoever collects it releases it
        std::optional<StatusNotifierWatch::Answer> tray;
    };

    ~EarlyBusConnection() {
        if (GDBusConnection* bus = Collect().bus) g_object_unref(bus);
    }

    void Start() {
        if (thread_.joinable()) return;
        thread_ = std::thread([this] {
            result_.bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
            if (result_.bus) result_.tray = StatusNotifierWatch::Ask(result_.bus);
        });
    }

    // Waits for the thread, if it was started, and hands over what it got:
    // the connection is kept open by the reference handed over.
    Result Collect() noexcept {
        if (thread_.joinable()) thread_.join();
        return std::exchange(result_, Result{});
    }

private:
    std::thread thread_;
    Result result_;
};

EarlyBusConnection earlyBus;

}  // namespace

void DesktopTrayItem::ConnectEarly() noexcept {
    try {
        earlyBus.Start();
    } catch (...) {
        // No thread: the item connects on its own.
    }
}

DesktopTrayItem::DesktopTrayItem(const wxString& title, Handlers handlers) : impl_(std::make_unique<Impl>()) {
    impl_->title = title;
    impl_->handlers = std::move(handlers);
    EarlyBusConnection::Result early = earlyBus.Collect();
    GError* error = nullptr;
    impl_->bus = early.bus ? early.bus : g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!impl_->bus) {
        // No session bus: the toolkit's icon is the only way.
        Core::LogWarning(std::string("no session bus, so only the XEmbed tray can show Sonari: ") + error->message);
        g_error_free(error);
        return;
    }
    impl_->watch = std::make_unique<StatusNotifierWatch>(
        impl_->bus, [impl = impl_.get()](bool available) { impl->OnWatchChanged(available); }, std::move(early.tray));
}

DesktopTrayItem::~DesktopTrayItem() {
    impl_->Withdraw();
    impl_->watch.reset();
    if (impl_->bus) g_object_unref(impl_->bus);
}

bool DesktopTrayItem::IsAvailable() const { return impl_->watch && impl_->watch->IsAvailable(); }

bool DesktopTrayItem::IsShown() const { return impl_->item != nullptr; }

void DesktopTrayItem::Show(std::shared_ptr<const TrayPicture> picture) {
    impl_->picture = std::move(picture);
    impl_->wanted = true;
    if (IsAvailable() && !impl_->item) impl_->Publish();
}

void DesktopTrayItem::Hide() {
    impl_->wanted = false;
    impl_->Withdraw();
}

void DesktopTrayItem::SetPicture(std::shared_ptr<const TrayPicture> picture) {
    impl_->picture = std::move(picture);
    if (impl_->item && impl_->picture) impl_->item->SetPicture(*impl_->picture);
}

void DesktopTrayItem::SetMenu(std::shared_ptr<wxMenu> menu) {
    if (impl_->menu) impl_->menu->SetMenu(std::move(menu));
}
