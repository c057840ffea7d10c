// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/linux/DBusMenu.h"

#include "core/GuiThread.h"
#include "core/Log.h"

#include <wx/menu.h>

namespace {

constexpr const char* Interface = "com.canonical.dbusmenu";

constexpr const char* IntrospectionXml = R"xml(<node>
  <interface name="com.canonical.dbusmenu">
    <property name="Version" type="u" access="read"/>
    <property name="TextDirection" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="IconThemePath" type="as" access="read"/>
    <method name="GetLayout">
      <arg type="i" name="parentId" direction="in"/>
      <arg type="i" name="recursionDepth" direction="in"/>
      <arg type="as" name="propertyNames" direction="in"/>
      <arg type="u" name="revision" direction="out"/>
      <arg type="(ia{sv}av)" name="layout" direction="out"/>
    </method>
    <method name="GetGroupProperties">
      <arg type="ai" name="ids" direction="in"/>
      <arg type="as" name="propertyNames" direction="in"/>
      <arg type="a(ia{sv})" name="properties" direction="out"/>
    </method>
    <method name="GetProperty">
      <arg type="i" name="id" direction="in"/>
      <arg type="s" name="name" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <method name="Event">
      <arg type="i" name="id" direction="in"/>
      <arg type="s" name="eventId" direction="in"/>
      <arg type="v" name="data" direction="in"/>
      <arg type="u" name="timestamp" direction="in"/>
    </method>
    <method name="EventGroup">
      <arg type="a(isvu)" name="events" direction="in"/>
      <arg type="ai" name="idErrors" direction="out"/>
    </method>
    <method name="AboutToShow">
      <arg type="i" name="id" direction="in"/>
      <arg type="b" name="needUpdate" direction="out"/>
    </method>
    <method name="AboutToShowGroup">
      <arg type="ai" name="ids" direction="in"/>
      <arg type="ai" name="updatesNeeded" direction="out"/>
      <arg type="ai" name="idErrors" direction="out"/>
    </method>
    <signal name="ItemsPropertiesUpdated">
      <arg type="a(ia{sv})" name="updatedProps"/>
      <arg type="a(ias)" name="removedProps"/>
    </signal>
    <signal name="LayoutUpdated">
      <arg type="u" name="revision"/>
      <arg type="i" name="parent"/>
    </signal>
    <signal name="ItemActivationRequested">
      <arg type="i" name="id"/>
      <arg type="u" name="timestamp"/>
    </signal>
  </interface>
</node>)xml";

GDBusInterfaceInfo* InterfaceInfo() {
    static GDBusNodeInfo* const node = g_dbus_node_info_new_for_xml(IntrospectionXml, nullptr);
    return node->interfaces[0];
}

// The toolkit marks the mnemonic with '&' ("&&" for the character itself);
// dbusmenu with '_', doubling a plain underscore.
wxString MnemonicLabel(const wxString& label) {
    wxString out;
    for (size_t i = 0; i < label.length(); ++i) {
        const wxUniChar c = label[i];
        if (c == '&') {
            if (i + 1 < label.length() && label[i + 1] == '&') {
                out += '&';
                ++i;
            } else {
                out += '_';
            }
        } else if (c == '_') {
            out += "__";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

DBusMenu::DBusMenu(GDBusConnection* bus, std::function<void()> menuWanted)
    : bus_(bus), menuWanted_(std::move(menuWanted)) {
    static const GDBusInterfaceVTable vtable = {&DBusMenu::OnMethodCall, &DBusMenu::OnGetProperty, nullptr, {}};
    GError* error = nullptr;
    registration_ = g_dbus_connection_register_object(bus_, ObjectPath, InterfaceInfo(), &vtable, this, nullptr, &error);
    if (!registration_) {
        Core::LogWarning(std::string("the tray menu cannot be published on the session bus: ") + error->message);
        g_error_free(error);
    }
}

DBusMenu::~DBusMenu() {
    *alive_ = false;
    if (registration_) g_dbus_connection_unregister_object(bus_, registration_);
}

void DBusMenu::SetMenu(std::shared_ptr<wxMenu> menu) {
    std::vector<Entry> entries;
    if (menu) {
        for (const wxMenuItem* item : menu->GetMenuItems()) {
            entries.push_back({item->GetId(), item->IsSeparator(), item->IsEnabled(), MnemonicLabel(item->GetItemLabel())});
        }
    }
    menu_ = std::move(menu);
    if (entries == entries_) return;
    entries_ = std::move(entries);
    ++revision_;
    if (registration_) {
        g_dbus_connection_emit_signal(bus_, nullptr, ObjectPath, Interface, "LayoutUpdated",
                                      g_variant_new("(ui)", revision_, 0), nullptr);
    }
}

void DBusMenu::EnsureMenu() {
    if (!menu_ && menuWanted_) menuWanted_();
}

// Item 0 is the root; items 1 ... n are the menu's entries by position.
GVariant* DBusMenu::PropertiesOf(int id) const {
    GVariantBuilder props;
    g_variant_builder_init(&props, G_VARIANT_TYPE("a{sv}"));
    if (id == 0) {
        g_variant_builder_add(&props, "{sv}", "children-display", g_variant_new_string("submenu"));
    } else if (id > 0 && static_cast<size_t>(id) <= entries_.size()) {
        const Entry& entry = entries_[id - 1];
        if (entry.separator) {
            g_variant_builder_add(&props, "{sv}", "type", g_variant_new_string("separator"));
        } else {
            g_variant_builder_add(&props, "{sv}", "label", g_variant_new_string(entry.label.utf8_str()));
            g_variant_builder_add(&props, "{sv}", "enabled", g_variant_new_boolean(entry.enabled));
        }
        g_variant_builder_add(&props, "{sv}", "visible", g_variant_new_boolean(TRUE));
    }
    return g_variant_builder_end(&props);
}

GVariant* DBusMenu::Layout(int parent) const {
    GVariantBuilder children;
    g_variant_builder_init(&children, G_VARIANT_TYPE("av"));
    if (parent == 0) {
        for (size_t id = 1; id <= entries_.size(); ++id) {
            GVariant* child = g_variant_new("(i@a{sv}@av)", static_cast<int>(id), PropertiesOf(static_cast<int>(id)),
                                            g_variant_new_array(G_VARIANT_TYPE_VARIANT, nullptr, 0));
            g_variant_builder_add(&children, "v", child);
        }
    }
    return g_variant_new("(i@a{sv}@av)", parent, PropertiesOf(parent), g_variant_builder_end(&children));
}

bool DBusMenu::Clicked(int id) {
    if (id <= 0 || static_cast<size_t>(id) > entries_.size() || !menu_) return false;
    const Entry& entry = entries_[id - 1];
    if (entry.separator || !entry.enabled) return true;
    // After the answer: a command may open a modal window, and the desktop
    // waits for the answer before it closes its menu.
    GuiThread::PostWhileAlive(alive_, [menu = menu_, toolkitId = entry.toolkitId] { menu->SendEvent(toolkitId); });
    return true;
}

void DBusMenu::OnMethodCall(GDBusConnection*, const char*, const char*, const char*, const char* method,
                            GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
    auto& menu = *static_cast<DBusMenu*>(self);
    const std::string name = method;
    if (name == "GetLayout") {
        gint32 parent = 0, depth = 0;
        g_variant_get(parameters, "(ii^a&s)", &parent, &depth, nullptr);
        menu.EnsureMenu();
        if (parent < 0 || static_cast<size_t>(parent) > menu.entries_.size()) {
            g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS, "no such item");
            return;
        }
        g_dbus_method_invocation_return_value(invocation,
                                              g_variant_new("(u@(ia{sv}av))", menu.revision_, menu.Layout(parent)));
    } else if (name == "GetGroupProperties") {
        GVariantIter* ids = nullptr;
        g_variant_get(parameters, "(ai^a&s)", &ids, nullptr);
        menu.EnsureMenu();
        GVariantBuilder result;
        g_variant_builder_init(&result, G_VARIANT_TYPE("a(ia{sv})"));
        std::vector<int> wanted;
        gint32 id;
        while (g_variant_iter_next(ids, "i", &id)) wanted.push_back(id);
        g_variant_iter_free(ids);
        if (wanted.empty())
            for (size_t i = 0; i <= menu.entries_.size(); ++i) wanted.push_back(static_cast<int>(i));
        for (const int each : wanted) g_variant_builder_add(&result, "(i@a{sv})", each, menu.PropertiesOf(each));
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(@a(ia{sv}))", g_variant_builder_end(&result)));
    } else if (name == "GetProperty") {
        gint32 id = 0;
        const char* property = nullptr;
        g_variant_get(parameters, "(i&s)", &id, &property);
        menu.EnsureMenu();
        GVariant* props = menu.PropertiesOf(id);
        g_variant_ref_sink(props);
        GVariant* value = g_variant_lookup_value(props, property, nullptr);
        g_variant_unref(props);
        if (!value) {
            g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS, "no such property");
            return;
        }
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", value));
        g_variant_unref(value);
    } else if (name == "Event") {
        gint32 id = 0;
        const char* event = nullptr;
        g_variant_get(parameters, "(i&svu)", &id, &event, nullptr, nullptr);
        const bool known = std::string(event) != "clicked" || menu.Clicked(id);
        if (!known) {
            g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS, "no such item");
            return;
        }
        g_dbus_method_invocation_return_value(invocation, nullptr);
    } else if (name == "EventGroup") {
        GVariantIter* events = nullptr;
        g_variant_get(parameters, "(a(isvu))", &events);
        GVariantBuilder errors;
        g_variant_builder_init(&errors, G_VARIANT_TYPE("ai"));
        gint32 id;
        const char* event;
        GVariant* data;
        guint32 timestamp;
        while (g_variant_iter_next(events, "(i&svu)", &id, &event, &data, &timestamp)) {
            if (std::string(event) == "clicked" && !menu.Clicked(id)) g_variant_builder_add(&errors, "i", id);
            g_variant_unref(data);
        }
        g_variant_iter_free(events);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(@ai)", g_variant_builder_end(&errors)));
    } else if (name == "AboutToShow" || name == "AboutToShowGroup") {
        // A fresh menu for every showing, so its texts follow the interface language.
        const guint32 before = menu.revision_;
        menu.menu_.reset();
        menu.EnsureMenu();
        const bool changed = menu.revision_ != before;
        if (name == "AboutToShow") {
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(b)", changed));
        } else {
            GVariantBuilder updates;
            g_variant_builder_init(&updates, G_VARIANT_TYPE("ai"));
            if (changed) g_variant_builder_add(&updates, "i", 0);
            g_dbus_method_invocation_return_value(
                invocation, g_variant_new("(@ai@ai)", g_variant_builder_end(&updates),
                                          g_variant_new_array(G_VARIANT_TYPE_INT32, nullptr, 0)));
        }
    } else {
        g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD, "no method %s",
                                              method);
    }
}

GVariant* DBusMenu::OnGetProperty(GDBusConnection*, const char*, const char*, const char*, const char* property,
                                  GError** error, gpointer) {
    const std::string name = property;
    if (name == "Version") return g_variant_new_uint32(3);
    if (name == "TextDirection") return g_variant_new_string("ltr");
    if (name == "Status") return g_variant_new_string("normal");
    if (name == "IconThemePath") return g_variant_new_strv(nullptr, 0);
    g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s", property);
    return nullptr;
}
