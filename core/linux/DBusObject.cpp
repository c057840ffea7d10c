// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/linux/DBusObject.h"

#include "core/Log.h"

// Publishes an object on the bus and passes incoming calls to the owner's handlers. The
// constructor parses the description and registers its first interface with `this` as the
// callbacks' data, so the object must stay at its address until the destructor unregisters it. A
// zero `registration_` marks an object that is not exported, and Emit checks it before using
// `node_`.
DBusObject::DBusObject(GDBusConnection* bus, const char* path, const char* introspectionXml, const char* what,
                       MethodHandler methods, PropertyGetter properties)
    : bus_(bus), path_(path), methods_(std::move(methods)), properties_(std::move(properties)) {
    g_object_ref(bus_);
    GError* error = nullptr;
    node_ = g_dbus_node_info_new_for_xml(introspectionXml, &error);
    if (node_ && node_->interfaces && node_->interfaces[0]) {
        static const GDBusInterfaceVTable vtable = {&DBusObject::OnMethodCall, &DBusObject::OnGetProperty, nullptr, {}};
        registration_ =
            g_dbus_connection_register_object(bus_, path, node_->interfaces[0], &vtable, this, nullptr, &error);
    }
    // `error` is still null when the XML parsed but held no interface, hence the second text.
    if (!registration_) {
        Core::LogWarning(std::string(what) + " cannot be published on the session bus: " +
                         (error ? error->message : "no interface in its description"));
        if (error) g_error_free(error);
    }
}

DBusObject::~DBusObject() {
    // Unregistering needs the bus, so the reference to it is given up last.
    if (registration_) g_dbus_connection_unregister_object(bus_, registration_);
    if (node_) g_dbus_node_info_unref(node_);
    g_object_unref(bus_);
}

void DBusObject::Emit(const char* signal, GVariant* parameters) const {
    if (!registration_) {
        // Sinking and releasing frees a floating value, just as emitting would consume it, so
        // callers can pass a new GVariant without checking IsExported.
        if (parameters) g_variant_unref(g_variant_ref_sink(parameters));
        return;
    }
    g_dbus_connection_emit_signal(bus_, nullptr, path_.c_str(), node_->interfaces[0]->name, signal, parameters,
                                  nullptr);
}

void DBusObject::OnMethodCall(GDBusConnection*, const char* sender, const char*, const char*, const char* method,
                              GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
    auto& object = *static_cast<DBusObject*>(self);
    const std::string name = method;
    // A handler that returns false must leave the invocation unanswered, because the error reply
    // below answers it and gives up its reference.
    if (object.methods_ && object.methods_(Call{name, parameters, invocation, sender})) return;
    g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD, "no method %s",
                                          method);
}

GVariant* DBusObject::OnGetProperty(GDBusConnection*, const char*, const char*, const char*, const char* property,
                                    GError** error, gpointer self) {
    auto& object = *static_cast<DBusObject*>(self);
    GVariant* value = object.properties_ ? object.properties_(property) : nullptr;
    // GIO expects an error whenever null is returned, so a getter's null must not go back without
    // one.
    if (!value) g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s", property);
    return value;
}
