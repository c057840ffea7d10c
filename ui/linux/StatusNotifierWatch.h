// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gio/gio.h>

#include <functional>
#include <optional>
#include <string>

// Whether a desktop's StatusNotifierItem tray runs on the session bus: an
// org.kde.StatusNotifierWatcher with a host registered. Known at once when
// constructed; a change is reported from the main loop.
class StatusNotifierWatch {
public:
    // What the bus says at one moment: the watcher's owner, and whether a
    // host is registered with it.
    struct Answer {
        std::string owner;
        bool available = false;
    };
    // Asks the bus now and waits for the answer; from any thread.
    static Answer Ask(GDBusConnection* bus);

    // `changed` is called with the new answer, and also when the watcher was
    // replaced (a tray that restarted), which asks items to register again.
    // An answer asked shortly before saves the constructor the wait; a change
    // since then is reported from the main loop as any other.
    StatusNotifierWatch(GDBusConnection* bus, std::function<void(bool available)> changed,
                        std::optional<Answer> asked = std::nullopt);
    ~StatusNotifierWatch();
    StatusNotifierWatch(const StatusNotifierWatch&) = delete;
    StatusNotifierWatch& operator=(const StatusNotifierWatch&) = delete;

    bool IsAvailable() const { return available_; }

private:
    static void OnAppeared(GDBusConnection*, const char* name, const char* owner, gpointer self);
    static void OnVanished(GDBusConnection*, const char* name, gpointer self);
    static void OnHostSignal(GDBusConnection*, const char* sender, const char* path, const char* interface,
                             const char* signal, GVariant* parameters, gpointer self);

    static bool AskHostRegistered(GDBusConnection* bus);
    void Update(bool available, bool replaced);

    GDBusConnection* bus_;
    std::function<void(bool)> changed_;
    bool available_ = false;
    std::string owner_;
    guint watch_ = 0;
    guint hostSubscription_ = 0;
};
