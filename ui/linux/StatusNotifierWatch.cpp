// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/linux/StatusNotifierWatch.h"

#include <string>

namespace {

// Keeps track of whether a watcher with a registered host is on the bus, and tells changed_ when
// that turns. The constructor starts from an answer, given or asked for on the spot, then
// subscribes to the watcher's signals and watches its name. From there the three static callbacks
// bring owner_ up to date or read it, and pass the new state to Update, which alone decides
// whether it is worth a report.
constexpr const char* WatcherName = "org.kde.StatusNotifierWatcher";
constexpr const char* WatcherPath = "/StatusNotifierWatcher";

// A short wait: the watcher answers at once or is stuck.
constexpr int CallTimeout = 1000;  // ms

// Gives an empty string when nobody owns the name or the call fails. The owner is copied out
// before the reply that holds it is freed.
std::string OwnerOf(GDBusConnection* bus, const char* name) {
    GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "GetNameOwner", g_variant_new("(s)", name),
                                                  G_VARIANT_TYPE("(s)"), G_DBUS_CALL_FLAGS_NONE, CallTimeout, nullptr,
                                                  nullptr);
    if (!reply) return {};
    const char* owner = nullptr;
    g_variant_get(reply, "(&s)", &owner);
    std::string result = owner;
    g_variant_unref(reply);
    return result;
}

}  // namespace

// Without an owner the host is not asked, which saves a second wait; with one, the two calls may
// take up to 2000 ms together.
StatusNotifierWatch::Answer StatusNotifierWatch::Ask(GDBusConnection* bus) {
    Answer answer;
    answer.owner = OwnerOf(bus, WatcherName);
    answer.available = !answer.owner.empty() && AskHostRegistered(bus);
    return answer;
}

StatusNotifierWatch::StatusNotifierWatch(GDBusConnection* bus, std::function<void(bool)> changed,
                                         std::optional<Answer> asked)
    : bus_(bus), changed_(std::move(changed)) {
    g_object_ref(bus_);
    // Known before the first picture is shown, so the toolkit's icon does not flash up first.
    if (!asked) asked = Ask(bus_);
    owner_ = std::move(asked->owner);
    available_ = asked->available;
    // Subscribed before the name is watched, so a host that comes or goes after OnAppeared has
    // asked is still noticed.
    hostSubscription_ = g_dbus_connection_signal_subscribe(bus_, nullptr, WatcherName, nullptr, WatcherPath, nullptr,
                                                           G_DBUS_SIGNAL_FLAGS_NONE, &StatusNotifierWatch::OnHostSignal,
                                                           this, nullptr);
    watch_ = g_bus_watch_name_on_connection(bus_, WatcherName, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                            &StatusNotifierWatch::OnAppeared, &StatusNotifierWatch::OnVanished, this,
                                            nullptr);
}

// Both registrations hold a bare pointer to this object, so they must end with it.
StatusNotifierWatch::~StatusNotifierWatch() {
    g_bus_unwatch_name(watch_);
    g_dbus_connection_signal_unsubscribe(bus_, hostSubscription_);
    g_object_unref(bus_);
}

bool StatusNotifierWatch::AskHostRegistered(GDBusConnection* bus) {
    GVariant* reply = g_dbus_connection_call_sync(
        bus, WatcherName, WatcherPath, "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", WatcherName, "IsStatusNotifierHostRegistered"), G_VARIANT_TYPE("(v)"),
        G_DBUS_CALL_FLAGS_NONE, CallTimeout, nullptr, nullptr);
    if (!reply) return false;
    GVariant* value = nullptr;
    g_variant_get(reply, "(v)", &value);
    // The type is checked first because the property comes as a variant; anything but a boolean
    // counts as no host.
    const bool registered = g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) && g_variant_get_boolean(value);
    g_variant_unref(value);
    g_variant_unref(reply);
    return registered;
}

// A replaced watcher is reported even if the answer stays true. available_ is set before the call,
// so IsAvailable already agrees inside changed_.
void StatusNotifierWatch::Update(bool available, bool replaced) {
    if (available == available_ && !replaced) return;
    available_ = available;
    changed_(available);
}

// If the constructor's answer named :1.20 and the first report names :1.35, the watcher was
// replaced in between.
void StatusNotifierWatch::OnAppeared(GDBusConnection*, const char*, const char* owner, gpointer self) {
    auto& watch = *static_cast<StatusNotifierWatch*>(self);
    // The first report comes once the signals are subscribed. The answer the
    // constructor was given may be older than that, so the host is asked again.
    const bool replaced = !watch.owner_.empty() && watch.owner_ != owner;
    watch.owner_ = owner;
    watch.Update(AskHostRegistered(watch.bus_), replaced);
}

// With the owner cleared, the next watcher counts as new, not replaced; the turn from false to
// true reports it.
void StatusNotifierWatch::OnVanished(GDBusConnection*, const char*, gpointer self) {
    auto& watch = *static_cast<StatusNotifierWatch*>(self);
    watch.owner_.clear();
    watch.Update(false, false);
}

void StatusNotifierWatch::OnHostSignal(GDBusConnection*, const char*, const char*, const char*, const char* signal,
                                       GVariant*, gpointer self) {
    auto& watch = *static_cast<StatusNotifierWatch*>(self);
    const std::string name = signal;
    // One registered host is enough, but when one leaves another may remain, so only that case
    // asks the watcher again.
    if (name == "StatusNotifierHostRegistered") watch.Update(!watch.owner_.empty(), false);
    if (name == "StatusNotifierHostUnregistered") watch.Update(!watch.owner_.empty() && AskHostRegistered(watch.bus_), false);
}
