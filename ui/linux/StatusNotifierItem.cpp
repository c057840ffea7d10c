// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/linux/StatusNotifierItem.h"

#include "core/GuiThread.h"
#include "core/Log.h"
#include "ui/TrayPicture.h"
#include "ui/linux/IconPixmap.h"

#include <strings.h>
#include <unistd.h>

#include <atomic>
#include <string>

namespace {

// Publishes the tray item on D-Bus and answers the desktop's calls to it. The constructor exports
// the object and then asks for the bus name; once that is acquired, the item registers with the
// watcher under it. A host then reads the item through PropertyOf and sends the user's actions to
// OnMethodCall, which answers first and posts the handler afterwards. SetPicture replaces the one
// pixmap that the icon and the tooltip share, and signals both.
constexpr const char* ObjectPath = "/StatusNotifierItem";
constexpr const char* WatcherName = "org.kde.StatusNotifierWatcher";
constexpr const char* WatcherPath = "/StatusNotifierWatcher";

// The types here must agree with the code: the arguments of Scroll with the format OnMethodCall
// unpacks, and each property with the value PropertyOf builds for it.
constexpr const char* IntrospectionXml = R"xml(<node>
  <interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="WindowId" type="i" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconPixmap" type="a(iiay)" access="read"/>
    <property name="OverlayIconName" type="s" access="read"/>
    <property name="OverlayIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionIconName" type="s" access="read"/>
    <property name="AttentionIconPixmap" type="a(iiay)" access="read"/>
    <property name="AttentionMovieName" type="s" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <property name="Menu" type="o" access="read"/>
    <method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="SecondaryActivate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Scroll"><arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/></method>
    <signal name="NewTitle"/>
    <signal name="NewIcon"/>
    <signal name="NewAttentionIcon"/>
    <signal name="NewOverlayIcon"/>
    <signal name="NewToolTip"/>
    <signal name="NewStatus"><arg name="status" type="s"/></signal>
  </interface>
</node>)xml";

// An empty array has no child to take its type from, so the element type is given explicitly.
GVariant* NoPixmap() { return g_variant_new_array(G_VARIANT_TYPE("(iiay)"), nullptr, 0); }

// Unique per item within the process, as the protocol asks of the name.
std::string NewBusName() {
    // Counts up before use: in process 4242 the first item's name ends in -4242-1 and the second's
    // in -4242-2.
    static std::atomic<int> counter{0};
    return "org.kde.StatusNotifierItem-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

}  // namespace

// The pixmap starts as an empty array rather than null, so the icon and tooltip can be read before
// the first SetPicture. The members the two callbacks read are declared before object_, so they
// are ready when it is exported.
StatusNotifierItem::StatusNotifierItem(GDBusConnection* bus, const wxString& title, const char* menuPath,
                                       Handlers handlers)
    : bus_(bus),
      title_(title),
      menuPath_(menuPath),
      handlers_(std::move(handlers)),
      busName_(NewBusName()),
      pixmap_(g_variant_ref_sink(NoPixmap())),
      object_(
          bus, ObjectPath, IntrospectionXml, "the tray item",
          [this](const DBusObject::Call& call) { return OnMethodCall(call); },
          [this](const std::string& property) { return PropertyOf(property); }) {
    g_object_ref(bus_);
    if (!object_.IsExported()) return;
    // Asked for only after the export, so that a host that hears of the name finds an object
    // behind it. Without an export nameOwner_ stays 0 and nameAcquired_ false, and Register does
    // nothing.
    nameOwner_ = g_bus_own_name_on_connection(bus_, busName_.c_str(), G_BUS_NAME_OWNER_FLAGS_NONE,
                                              &StatusNotifierItem::OnNameAcquired, nullptr, this, nullptr);
}

StatusNotifierItem::~StatusNotifierItem() {
    *alive_ = false;
    // Zero means the name was never asked for, and there is no request to withdraw.
    if (nameOwner_) g_bus_unown_name(nameOwner_);
    // The desktop drops the item when the name goes; say so before the program ends.
    g_dbus_connection_flush_sync(bus_, nullptr, nullptr);
    g_variant_unref(pixmap_);
    g_object_unref(bus_);
}

void StatusNotifierItem::OnNameAcquired(GDBusConnection*, const char*, gpointer self) {
    auto& item = *static_cast<StatusNotifierItem*>(self);
    item.nameAcquired_ = true;
    item.Register();
}

// Runs from OnNameAcquired and again whenever the owner of the item calls it; a call that comes
// too early is dropped, because the name's arrival makes up for it.
void StatusNotifierItem::Register() {
    if (!nameAcquired_) return;  // registered as soon as the name is ours
    // The call does not wait. Its callback gets no pointer to the item, so a reply that arrives
    // after the item is destroyed does no harm to it.
    g_dbus_connection_call(
        bus_, WatcherName, WatcherPath, WatcherName, "RegisterStatusNotifierItem",
        g_variant_new("(s)", busName_.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer) {
            GError* error = nullptr;
            // Either a reply or an error comes back, and whichever it is has to be freed here.
            GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
            if (reply) {
                g_variant_unref(reply);
            } else {
                Core::LogWarning(std::string("the desktop's tray refused the Sonari item: ") + error->message);
                g_error_free(error);
            }
        },
        nullptr);
}

// The new pixmap is in place before the signals go out, since they carry no picture and a host
// reads the properties again in response. NewToolTip is sent too because the tooltip holds the
// same pixmap.
void StatusNotifierItem::SetPicture(const TrayPicture& picture) {
    g_variant_unref(pixmap_);
    pixmap_ = g_variant_ref_sink(IconPixmapOf(picture));
    object_.Emit("NewIcon");
    object_.Emit("NewToolTip");
}

// The tooltip shows the program's name over the picture of the level.
GVariant* StatusNotifierItem::ToolTip() const {
    // The @ puts the finished pixmap in as it is; the tuple takes a reference of its own, so
    // pixmap_ stays owned by the item.
    return g_variant_new("(s@a(iiay)ss)", "", pixmap_, static_cast<const char*>(title_.utf8_str()), "");
}

// Picks the handler by method name, answers the call, then posts the handler. SecondaryActivate is
// answered but reports nothing, and so is a method whose handler is empty.
bool StatusNotifierItem::OnMethodCall(const DBusObject::Call& call) {
    StatusNotifierItem& item = *this;
    const std::string& name = call.method;
    GVariant* const parameters = call.parameters;
    std::function<void()> report;
    if (name == "Activate") {
        report = item.handlers_.activated;
    } else if (name == "Scroll") {
        gint32 delta = 0;
        const char* orientation = nullptr;
        g_variant_get(parameters, "(i&s)", &delta, &orientation);
        // Hosts differ in the case of the orientation; a positive delta turns up.
        if (delta != 0 && strcasecmp(orientation, "vertical") == 0 && item.handlers_.scrolled) {
            // A vertical delta of 120 reports true and -120 reports false; 0 or a horizontal turn
            // reports nothing. The handler is copied into the report, which runs after this method
            // has returned.
            report = [scrolled = item.handlers_.scrolled, up = delta > 0] { scrolled(up); };
        }
    } else if (name == "ContextMenu") {
        report = item.handlers_.contextMenu;
    } else if (name != "SecondaryActivate") {
        // The invocation is left unanswered here, and false tells the caller so.
        return false;
    }
    g_dbus_method_invocation_return_value(call.invocation, nullptr);
    // After the answer: the command may open a modal window.
    if (report) GuiThread::PostWhileAlive(item.alive_, std::move(report));
    return true;
}

// Builds a new value for each read, except for the pixmap, which is shared. A name outside the
// interface gives null.
GVariant* StatusNotifierItem::PropertyOf(const std::string& name) const {
    const StatusNotifierItem& item = *this;
    if (name == "Category") return g_variant_new_string("Hardware");
    if (name == "Id") return g_variant_new_string("sonari");
    if (name == "Title") return g_variant_new_string(item.title_.utf8_str());
    if (name == "Status") return g_variant_new_string("Active");
    if (name == "WindowId") return g_variant_new_int32(0);
    if (name == "IconPixmap") return g_variant_ref(item.pixmap_);  // the caller takes a reference
    if (name == "IconName" || name == "OverlayIconName" || name == "AttentionIconName" ||
        name == "AttentionMovieName")
        return g_variant_new_string("");
    if (name == "OverlayIconPixmap" || name == "AttentionIconPixmap") return NoPixmap();
    if (name == "ToolTip") return item.ToolTip();
    // False tells the host that the item has a primary action of its own, so a click is to arrive
    // as Activate instead of opening the menu.
    if (name == "ItemIsMenu") return g_variant_new_boolean(FALSE);
    if (name == "Menu") return g_variant_new_object_path(item.menuPath_.c_str());
    return nullptr;
}
