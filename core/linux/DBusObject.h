// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gio/gio.h>

#include <functional>
#include <string>

// One object exported on a D-Bus connection with one interface, described by
// its introspection XML. Method calls and property reads go to the owner's
// handlers; a method or property they do not know is answered with the bus's
// own "unknown" error, so no owner repeats that. The object is unregistered
// when this goes. A failed registration is logged, not raised: the program
// runs on without what the object offers.
class DBusObject {
public:
    struct Call {
        const std::string& method;
        GVariant* parameters;
        GDBusMethodInvocation* invocation;  // answered by the handler
        const char* sender;                 // the caller's unique bus name
    };
    // Answers the call and returns true, or returns false for a method it does not know.
    using MethodHandler = std::function<bool(const Call& call)>;
    // A new value for the property, or null for one it does not know.
    using PropertyGetter = std::function<GVariant*(const std::string& property)>;

    // `what` names the object in the log line of a failed registration.
    DBusObject(GDBusConnection* bus, const char* path, const char* introspectionXml, const char* what,
               MethodHandler methods, PropertyGetter properties = {});
    ~DBusObject();
    DBusObject(const DBusObject&) = delete;
    DBusObject& operator=(const DBusObject&) = delete;

    bool IsExported() const { return registration_ != 0; }
    GDBusConnection* Bus() const { return bus_; }
    // Emits one of the interface's signals; does nothing while not exported.
    void Emit(const char* signal, GVariant* parameters = nullptr) const;

private:
    static void OnMethodCall(GDBusConnection*, const char* sender, const char* path, const char* interface,
                             const char* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                             gpointer self);
    static GVariant* OnGetProperty(GDBusConnection*, const char* sender, const char* path, const char* interface,
                                   const char* property, GError** error, gpointer self);

    GDBusConnection* bus_;
    std::string path_;
    GDBusNodeInfo* node_ = nullptr;
    guint registration_ = 0;
    MethodHandler methods_;
    PropertyGetter properties_;
};
