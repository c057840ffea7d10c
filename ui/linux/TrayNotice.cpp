// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayNotice.h"

#include "core/Log.h"

#include <gio/gio.h>

#include <atomic>
#include <string>

namespace {

constexpr const char* Service = "org.freedesktop.Notifications";
constexpr const char* Path = "/org/freedesktop/Notifications";
constexpr gint ExpireTimeout = 3000;  // ms; a notice about a key press is stale soon

}  // namespace

// The service's id of the notice last shown, so that the next one replaces
// it instead of piling up when the key is pressed again and again. Shared
// with the pending call's reply, which may come after this object is gone.
struct TrayNotice::Impl {
    std::shared_ptr<std::atomic<guint32>> lastId = std::make_shared<std::atomic<guint32>>(0);
};

TrayNotice::TrayNotice(wxTaskBarIcon&) : impl_(std::make_unique<Impl>()) {}

TrayNotice::~TrayNotice() = default;

void TrayNotice::Show(const wxString& title, const wxString& text) noexcept {
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        Core::LogWarning(std::string("a notice cannot be shown without a session bus: ") + error->message);
        g_error_free(error);
        return;
    }
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    // Not kept in the desktop's history: it only confirms what a key did.
    g_variant_builder_add(&hints, "{sv}", "transient", g_variant_new_boolean(TRUE));
    g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(0));
    GVariant* parameters = g_variant_new("(susss@as@a{sv}i)", "Sonari", impl_->lastId->load(), "sonari",
                                         static_cast<const char*>(title.utf8_str()),
                                         static_cast<const char*>(text.utf8_str()),
                                         g_variant_new_strv(nullptr, 0), g_variant_builder_end(&hints), ExpireTimeout);
    auto* lastId = new std::shared_ptr<std::atomic<guint32>>(impl_->lastId);
    g_dbus_connection_call(
        bus, Service, Path, Service, "Notify", parameters, G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<std::shared_ptr<std::atomic<guint32>>> id(static_cast<std::shared_ptr<std::atomic<guint32>>*>(data));
            GError* failure = nullptr;
            GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &failure);
            if (!reply) {
                Core::LogWarning(std::string("the desktop's notification service did not show a notice: ") +
                                 failure->message);
                g_error_free(failure);
                return;
            }
            guint32 shown = 0;
            g_variant_get(reply, "(u)", &shown);
            (*id)->store(shown);
            g_variant_unref(reply);
        },
        lastId);
    g_object_unref(bus);
}
