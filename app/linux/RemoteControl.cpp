// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RemoteControl.h"

#include "core/GuiThread.h"
#include "core/Log.h"
#include "core/linux/DBusObject.h"

#include <gio/gio.h>

namespace {

// Both ends use these names: the constructor exports and claims them, and SendToRunningSonari
// calls them. A change to one must reach both.
constexpr const char* BusName = "org.sonari.Sonari";
constexpr const char* ObjectPath = "/org/sonari/Sonari";
constexpr const char* Interface = "org.freedesktop.Application";
// The freedesktop application interface, as desktops and `gapplication` call it.
constexpr const char* IntrospectionXml = R"xml(<node>
  <interface name="org.freedesktop.Application">
    <method name="Activate"><arg type="a{sv}" name="platform_data" direction="in"/></method>
    <method name="Open">
      <arg type="as" name="uris" direction="in"/>
      <arg type="a{sv}" name="platform_data" direction="in"/>
    </method>
    <method name="ActivateAction">
      <arg type="s" name="action_name" direction="in"/>
      <arg type="av" name="parameter" direction="in"/>
      <arg type="a{sv}" name="platform_data" direction="in"/>
    </method>
  </interface>
</node>)xml";

// The level of set-volume as any integer type a caller may send (gapplication
// sends what its text parses as, an int32 for "30").
std::optional<unsigned> LevelOf(GVariant* parameter) {
    // Any type not listed leaves the -1 in place and is refused with the negative numbers. The
    // 64-bit value holds each accepted type without wrapping, so an unsigned 4294967295 is refused
    // as too large, not taken for -1.
    gint64 value = -1;
    if (g_variant_is_of_type(parameter, G_VARIANT_TYPE_INT32)) value = g_variant_get_int32(parameter);
    else if (g_variant_is_of_type(parameter, G_VARIANT_TYPE_UINT32)) value = g_variant_get_uint32(parameter);
    else if (g_variant_is_of_type(parameter, G_VARIANT_TYPE_INT64)) value = g_variant_get_int64(parameter);
    else if (g_variant_is_of_type(parameter, G_VARIANT_TYPE_BYTE)) value = g_variant_get_byte(parameter);
    else if (g_variant_is_of_type(parameter, G_VARIANT_TYPE_INT16)) value = g_variant_get_int16(parameter);
    else if (g_variant_is_of_type(parameter, G_VARIANT_TYPE_UINT16)) value = g_variant_get_uint16(parameter);
    if (value < 0 || value > 100) return std::nullopt;
    return static_cast<unsigned>(value);
}

// The request an ActivateAction call names; an error text when it names none.
std::optional<RemoteRequest> RequestOf(GVariant* parameters, std::string& error) {
    const char* name = nullptr;
    GVariant* parameter = nullptr;
    // The name is borrowed from the parameters and is valid only as long as they are. The array
    // comes with a reference of its own, released at the end, and the platform data is skipped.
    // The format has to match the signature in IntrospectionXml.
    g_variant_get(parameters, "(&s@av@a{sv})", &name, &parameter, nullptr);
    std::optional<RemoteRequest> request;
    const auto action = ActionNamed(name);
    const gsize count = g_variant_n_children(parameter);
    if (!action) {
        error = std::string("no action ") + name;
    } else if (*action == RemoteRequest::Action::SetVolume) {
        // Each element of the array is a variant holding the real value, so it is unwrapped twice:
        // an array with one boxed int32 30 gives level 30. No element, or two, leaves both
        // pointers null and ends in the error text.
        GVariant* boxed = count == 1 ? g_variant_get_child_value(parameter, 0) : nullptr;
        GVariant* value = boxed ? g_variant_get_variant(boxed) : nullptr;
        const auto level = value ? LevelOf(value) : std::nullopt;
        if (level) request = RemoteRequest{*action, *level};
        else error = "set-volume takes one integer from 0 to 100";
        if (value) g_variant_unref(value);
        if (boxed) g_variant_unref(boxed);
    } else if (count != 0) {
        error = std::string(name) + " takes no parameter";
    } else {
        request = RemoteRequest{*action, 0};
    }
    g_variant_unref(parameter);
    return request;
}

}  // namespace

struct RemoteControl::Impl {
    Handler handler;
    // Goes along with each posted request; the destructor sets it to false.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    GDBusConnection* bus = nullptr;
    std::unique_ptr<DBusObject> object;
    // Stays 0 until the bus name is requested, which tells the destructor whether there is
    // anything to give up.
    guint nameOwner = 0;

    // Returns true once the call has been answered. Any other method, Open included, gets false
    // and no answer from here.
    bool OnMethodCall(const DBusObject::Call& call) {
        if (call.method == "Activate") {
            // A desktop activates an application it launched; Sonari has no window to raise.
            g_dbus_method_invocation_return_value(call.invocation, nullptr);
            return true;
        }
        if (call.method != "ActivateAction") return false;
        std::string error;
        const auto request = RequestOf(call.parameters, error);
        if (!request) {
            // The text contains the name the caller sent, so it goes through "%s" and is never
            // read as a format itself.
            g_dbus_method_invocation_return_error(call.invocation, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS, "%s",
                                                  error.c_str());
            return true;
        }
        g_dbus_method_invocation_return_value(call.invocation, nullptr);
        // After the answer: the options dialog runs a modal loop.
        GuiThread::PostWhileAlive(alive, [handler = handler, request = *request] { handler(request); });
        return true;
    }
};

// Failing to get the bus or to export the object does not throw; it leaves a remote control that
// receives nothing, and the destructor copes with whichever members were set.
RemoteControl::RemoteControl(Handler handler) : impl_(std::make_unique<Impl>()) {
    impl_->handler = std::move(handler);
    GError* error = nullptr;
    impl_->bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!impl_->bus) {
        Core::LogWarning(std::string("no session bus: sonari --volume-up and the like will not reach this Sonari: ") +
                         error->message);
        g_error_free(error);
        return;
    }
    Impl& impl = *impl_;
    impl_->object = std::make_unique<DBusObject>(impl_->bus, ObjectPath, IntrospectionXml, "the remote control",
                                                 [&impl](const DBusObject::Call& call) { return impl.OnMethodCall(call); });
    // The object is exported before the name is requested, so a caller that finds the name also
    // finds the object. If another program owns the name already, this one does not queue for it.
    if (!impl_->object->IsExported()) return;
    // The session bus admits this user's programs only, so the name reaches no one else's Sonari.
    impl_->nameOwner = g_bus_own_name_on_connection(impl_->bus, BusName, G_BUS_NAME_OWNER_FLAGS_DO_NOT_QUEUE, nullptr,
                                                    nullptr, nullptr, nullptr);
}

RemoteControl::~RemoteControl() {
    *impl_->alive = false;
    if (impl_->nameOwner) g_bus_unown_name(impl_->nameOwner);
    // The object's callback refers to Impl and the object was made on this connection, so it goes
    // while both still exist.
    impl_->object.reset();
    if (impl_->bus) {
        // Sends what is still waiting on the connection, such as a last answer, before the
        // reference is given up.
        g_dbus_connection_flush_sync(impl_->bus, nullptr, nullptr);
        g_object_unref(impl_->bus);
    }
}

// The error text is set whenever the call itself fails, even when the result is NoneRunning;
// without a session bus it is left as it was.
SendResult SendToRunningSonari(const RemoteRequest& request, std::string& error) {
    GError* failure = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &failure);
    if (!bus) {
        // Without a session bus no Sonari can be listening there either.
        g_error_free(failure);
        return SendResult::NoneRunning;
    }
    GVariantBuilder parameter;
    g_variant_builder_init(&parameter, G_VARIANT_TYPE("av"));
    // Only set-volume carries an element, for example a single boxed 30. The other actions send an
    // empty array, since RequestOf refuses any parameter for them.
    if (request.action == RemoteRequest::Action::SetVolume)
        g_variant_builder_add(&parameter, "v", g_variant_new_int32(static_cast<gint32>(request.level)));
    GVariantBuilder platformData;
    g_variant_builder_init(&platformData, G_VARIANT_TYPE("a{sv}"));
    // The call blocks for up to 10000 milliseconds. Without the auto-start flag the bus might
    // launch a program to own the name; with it, a missing owner comes back as an error. The built
    // variants are floating and are consumed by the call, so only the reply needs releasing.
    GVariant* reply = g_dbus_connection_call_sync(
        bus, BusName, ObjectPath, Interface, "ActivateAction",
        g_variant_new("(s@av@a{sv})", ActionName(request.action), g_variant_builder_end(&parameter),
                      g_variant_builder_end(&platformData)),
        nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, 10000, nullptr, &failure);
    g_object_unref(bus);
    if (reply) {
        g_variant_unref(reply);
        return SendResult::Delivered;
    }
    // Both errors mean that nobody owns the name. Anything else, such as a timeout or a refused
    // parameter, counts as Failed because an instance may well be there.
    const bool noneRunning = g_error_matches(failure, G_DBUS_ERROR, G_DBUS_ERROR_SERVICE_UNKNOWN) ||
                             g_error_matches(failure, G_DBUS_ERROR, G_DBUS_ERROR_NAME_HAS_NO_OWNER);
    error = failure->message;
    g_error_free(failure);
    return noneRunning ? SendResult::NoneRunning : SendResult::Failed;
}
