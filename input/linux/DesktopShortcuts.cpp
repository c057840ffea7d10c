// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/DesktopShortcuts.h"

#include "core/Log.h"
#include "input/linux/KeySymbols.h"

#include <gio/gio.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <string>

// The desktop portal's GlobalShortcuts, as a client: a session whose
// shortcuts the desktop binds, and its Activated signal. Every call is
// answered through a Request object's Response signal, subscribed to before
// the call. Plasma 5.27 registers only the shortcuts CreateSession names,
// later desktops those BindShortcuts names: both get them. Editing the keys
// closes the session and opens a new one, which every desktop honours.
namespace {

constexpr const char* Portal = "org.freedesktop.portal.Desktop";
constexpr const char* PortalPath = "/org/freedesktop/portal/desktop";
constexpr const char* Interface = "org.freedesktop.portal.GlobalShortcuts";
constexpr const char* AppId = "org.sonari.Sonari";

// The shortcuts' ids, stable across versions: the desktop keeps the user's
// own choice of keys under them.
constexpr const char* ShortcutIds[HotKeyCount] = {
    "volume-up",      "volume-down",    "set-volume-10", "set-volume-20", "set-volume-30", "set-volume-40",
    "set-volume-50",  "set-volume-60",  "set-volume-70", "set-volume-80", "set-volume-90", "set-volume-100",
    "mute",           "options",        "exit",          "next-output-device",
};

// How many objects' shortcuts the desktop has bound, and what the last one
// heard it bind; on the GUI thread only.
int inUseCount = 0;
DesktopShortcuts::Triggers boundTriggers;

bool InWaylandSession() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* type = std::getenv("XDG_SESSION_TYPE");
    return (display && *display) || (type && std::string(type) == "wayland");
}

// The portal's trigger syntax: "CTRL+ALT+KP_Add", the key by its X name.
std::string TriggerOf(const KeySequence& sequence) {
    std::string trigger;
    const Modifiers modifiers = sequence.modifiers;
    if (modifiers.Has(Modifiers::Ctrl)) trigger += "CTRL+";
    if (modifiers.Has(Modifiers::Alt)) trigger += "ALT+";
    if (modifiers.Has(Modifiers::Shift)) trigger += "SHIFT+";
    if (modifiers.Has(Modifiers::Win)) trigger += "LOGO+";
    const KeySym symbol = KeySymbolOf(sequence.key);
    const char* name = symbol != NoSymbol ? XKeysymToString(symbol) : nullptr;
    return name ? trigger + name : std::string();
}

// The desktop's list of shortcuts, a(sa{sv}), by command. A shortcut the list
// leaves out, or whose trigger the desktop describes as "", has no key.
DesktopShortcuts::Triggers TriggersOf(GVariant* shortcuts) {
    DesktopShortcuts::Triggers triggers;
    GVariantIter iter;
    g_variant_iter_init(&iter, shortcuts);
    const char* id = nullptr;
    GVariant* properties = nullptr;
    while (g_variant_iter_next(&iter, "(&s@a{sv})", &id, &properties)) {
        const char* trigger = nullptr;
        const bool described = g_variant_lookup(properties, "trigger_description", "&s", &trigger);
        for (std::size_t index = 0; index < HotKeyCount; ++index) {
            if (std::string(id) != ShortcutIds[index]) continue;
            if (!described) triggers[index] = std::string();
            else if (*trigger) triggers[index] = std::string(trigger);
        }
        g_variant_unref(properties);
    }
    return triggers;
}

GVariant* ShortcutsOf(const std::array<KeySequence, HotKeyCount>& keys) {
    GVariantBuilder shortcuts;
    g_variant_builder_init(&shortcuts, G_VARIANT_TYPE("a(sa{sv})"));
    for (std::size_t id = 0; id < HotKeyCount; ++id) {
        GVariantBuilder properties;
        g_variant_builder_init(&properties, G_VARIANT_TYPE("a{sv}"));
        const wxString description = GetTranslatedHotKeyDescription(static_cast<HotKeyIds>(id));
        g_variant_builder_add(&properties, "{sv}", "description",
                              g_variant_new_string(static_cast<const char*>(description.utf8_str())));
        if (const std::string trigger = TriggerOf(keys[id]); !trigger.empty())
            g_variant_builder_add(&properties, "{sv}", "preferred_trigger", g_variant_new_string(trigger.c_str()));
        g_variant_builder_add(&shortcuts, "(s@a{sv})", ShortcutIds[id], g_variant_builder_end(&properties));
    }
    return g_variant_builder_end(&shortcuts);
}

}  // namespace

struct DesktopShortcuts::Impl {
    PressedHandler pressed;
    UnboundHandler unbound;
    GDBusConnection* bus = nullptr;
    std::string session;  // the portal's session handle; empty while there is none
    std::array<KeySequence, HotKeyCount> keys;  // the keys last asked for
    bool asked = false;
    Triggers triggers;
    guint activated = 0;
    guint shortcutsChanged = 0;
    guint portalWatch = 0;
    bool portalSeen = false;
    bool portalLost = false;  // went away while bound or asked: ask again when it is back
    bool inUse = false;
    unsigned requests = 0;  // numbers the handle tokens
    // Answers that arrive after this object went find it dead.
    std::shared_ptr<Impl*> self = std::make_shared<Impl*>(this);

    using Answer = std::function<void(guint32 response, GVariant* results)>;

    // A new request's handle token, and its options carrying it, for the
    // caller to add to and end.
    std::string StartRequest(GVariantBuilder& options) {
        const std::string token = "sonari" + std::to_string(++requests);
        g_variant_builder_init(&options, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(&options, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
        return token;
    }
    // Calls a portal method that answers through a Request object.
    void Request(const char* method, GVariant* parameters, const std::string& token, Answer answer);
    void CreateSession();
    void BindShortcuts();
    void ListShortcuts();
    void CloseSession();
    void OnActivated(GVariant* parameters);
    void OnShortcutsChanged(GVariant* parameters);
    void OnPortalGone();
    void Take(const Triggers& bound);
    void ReportUnbound() const;
    void SetInUse(bool now) {
        if (now != inUse) inUseCount += now ? 1 : -1;
        inUse = now;
        if (!inUse) Take({});
    }
};

void DesktopShortcuts::Impl::Request(const char* method, GVariant* parameters, const std::string& token,
                                     Answer answer) {
    // The request's path is known before the call: /…/request/SENDER/TOKEN,
    // the sender's unique name without ':' and with '_' for '.'.
    std::string sender = g_dbus_connection_get_unique_name(bus) + 1;
    for (char& c : sender)
        if (c == '.') c = '_';
    const std::string path = std::string(PortalPath) + "/request/" + sender + "/" + token;
    struct Pending {
        std::weak_ptr<Impl*> owner;
        Answer answer;
        GDBusConnection* bus;
        guint subscription = 0;
    };
    auto* pending = new Pending{self, std::move(answer), bus};
    pending->subscription = g_dbus_connection_signal_subscribe(
        bus, Portal, "org.freedesktop.portal.Request", "Response", path.c_str(), nullptr,
        G_DBUS_SIGNAL_FLAGS_NONE,
        [](GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters, gpointer data) {
            auto* pending = static_cast<Pending*>(data);
            g_dbus_connection_signal_unsubscribe(pending->bus, pending->subscription);
            guint32 response = 2;
            GVariant* results = nullptr;
            g_variant_get(parameters, "(u@a{sv})", &response, &results);
            if (auto owner = pending->owner.lock()) pending->answer(response, results);
            g_variant_unref(results);
        },
        pending, [](gpointer data) { delete static_cast<Pending*>(data); });
    g_dbus_connection_call(
        bus, Portal, PortalPath, Interface, method, parameters, G_VARIANT_TYPE("(o)"), G_DBUS_CALL_FLAGS_NONE, -1,
        nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
            GError* error = nullptr;
            GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
            if (reply) {
                g_variant_unref(reply);
                return;
            }
            Core::LogWarning(std::string("the desktop refused the global shortcuts: ") + error->message);
            g_error_free(error);
            g_dbus_connection_signal_unsubscribe(G_DBUS_CONNECTION(source), GPOINTER_TO_UINT(data));
        },
        GUINT_TO_POINTER(pending->subscription));
}

void DesktopShortcuts::Impl::CreateSession() {
    GVariantBuilder options;
    const std::string token = StartRequest(options);
    g_variant_builder_add(&options, "{sv}", "session_handle_token", g_variant_new_string("sonari"));
    g_variant_builder_add(&options, "{sv}", "shortcuts", ShortcutsOf(keys));
    Request("CreateSession", g_variant_new("(@a{sv})", g_variant_builder_end(&options)), token,
            [this](guint32 response, GVariant* results) {
                const char* handle = nullptr;
                // A string in some versions of the portal, an object path in others.
                if (response != 0 || (!g_variant_lookup(results, "session_handle", "&s", &handle) &&
                                      !g_variant_lookup(results, "session_handle", "&o", &handle))) {
                    Core::LogWarning("the desktop opened no session for global shortcuts; the hot keys work over X11 windows only");
                    return;
                }
                session = handle;
                BindShortcuts();
            });
}

void DesktopShortcuts::Impl::BindShortcuts() {
    GVariantBuilder options;
    const std::string token = StartRequest(options);
    Request("BindShortcuts",
            g_variant_new("(o@a(sa{sv})s@a{sv})", session.c_str(), ShortcutsOf(keys), "", g_variant_builder_end(&options)),
            token, [this](guint32 response, GVariant* results) {
                SetInUse(response == 0);
                if (!inUse) {
                    Core::LogWarning("the desktop did not bind the global shortcuts; the hot keys work over X11 windows only");
                    return;
                }
                // Plasma 5.27 answers with the keys asked for, even one another
                // shortcut holds; the list asked for next says what it bound.
                if (GVariant* bound = g_variant_lookup_value(results, "shortcuts", G_VARIANT_TYPE("a(sa{sv})"))) {
                    Take(TriggersOf(bound));
                    g_variant_unref(bound);
                } else {
                    Triggers unknown;
                    unknown.fill(std::string());  // bound, to keys nobody named
                    Take(unknown);
                }
                ListShortcuts();
            });
}

void DesktopShortcuts::Impl::ListShortcuts() {
    GVariantBuilder options;
    const std::string token = StartRequest(options);
    Request("ListShortcuts", g_variant_new("(o@a{sv})", session.c_str(), g_variant_builder_end(&options)), token,
            [this](guint32 response, GVariant* results) {
                // Without a list, what BindShortcuts answered stands.
                GVariant* bound = g_variant_lookup_value(results, "shortcuts", G_VARIANT_TYPE("a(sa{sv})"));
                if (response == 0 && bound && inUse) Take(TriggersOf(bound));
                if (bound) g_variant_unref(bound);
                if (inUse) ReportUnbound();
            });
}

void DesktopShortcuts::Impl::Take(const Triggers& bound) {
    triggers = bound;
    if (inUse || inUseCount == 0) boundTriggers = bound;
}

void DesktopShortcuts::Impl::ReportUnbound() const {
    std::vector<HotKeyIds> left;
    for (std::size_t index = 0; index < HotKeyCount; ++index)
        if (!triggers[index]) left.push_back(static_cast<HotKeyIds>(index));
    if (left.empty()) return;
    Core::LogWarning("the desktop left " + std::to_string(left.size()) + " of " + std::to_string(HotKeyCount) +
                     " global shortcuts without a key");
    if (unbound) unbound(left);
}

void DesktopShortcuts::Impl::CloseSession() {
    if (session.empty()) return;
    g_dbus_connection_call(bus, Portal, session.c_str(), "org.freedesktop.portal.Session", "Close", nullptr, nullptr,
                           G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
    session.clear();
    SetInUse(false);
}

void DesktopShortcuts::Impl::OnActivated(GVariant* parameters) {
    const char* handle = nullptr;
    const char* id = nullptr;
    g_variant_get(parameters, "(&o&sta{sv})", &handle, &id, nullptr, nullptr);
    if (session != handle) return;
    for (std::size_t index = 0; index < HotKeyCount; ++index) {
        if (std::string(id) == ShortcutIds[index] && pressed) pressed(static_cast<HotKeyIds>(index));
    }
}

void DesktopShortcuts::Impl::OnShortcutsChanged(GVariant* parameters) {
    const char* handle = nullptr;
    GVariant* shortcuts = nullptr;
    g_variant_get(parameters, "(&o@a(sa{sv}))", &handle, &shortcuts);
    if (session == handle && inUse) Take(TriggersOf(shortcuts));
    g_variant_unref(shortcuts);
}

// The portal's session ended with it; the desktop may still hold the keys
// but nobody passes their presses on.
void DesktopShortcuts::Impl::OnPortalGone() {
    if (!portalSeen) return;
    portalLost = true;
    session.clear();
    if (!inUse) return;
    SetInUse(false);
    Core::LogWarning("the desktop portal went away; the hot keys work over X11 windows only until it is back");
}

DesktopShortcuts::DesktopShortcuts(PressedHandler pressed, UnboundHandler unbound)
    : impl_(std::make_unique<Impl>()) {
    impl_->pressed = std::move(pressed);
    impl_->unbound = std::move(unbound);
    if (!InWaylandSession()) return;
    GError* error = nullptr;
    impl_->bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!impl_->bus) {
        Core::LogWarning(std::string("no session bus for the desktop's global shortcuts: ") + error->message);
        g_error_free(error);
        return;
    }
    impl_->activated = g_dbus_connection_signal_subscribe(
        impl_->bus, Portal, Interface, "Activated", PortalPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
        [](GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters, gpointer data) {
            static_cast<Impl*>(data)->OnActivated(parameters);
        },
        impl_.get(), nullptr);
    impl_->shortcutsChanged = g_dbus_connection_signal_subscribe(
        impl_->bus, Portal, Interface, "ShortcutsChanged", PortalPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
        [](GDBusConnection*, const char*, const char*, const char*, const char*, GVariant* parameters, gpointer data) {
            static_cast<Impl*>(data)->OnShortcutsChanged(parameters);
        },
        impl_.get(), nullptr);
    // Watching does not start the portal: one that went away is waited for.
    impl_->portalWatch = g_bus_watch_name_on_connection(
        impl_->bus, Portal, G_BUS_NAME_WATCHER_FLAGS_NONE,
        [](GDBusConnection*, const char*, const char*, gpointer data) {
            auto* impl = static_cast<Impl*>(data);
            impl->portalSeen = true;
            if (!impl->portalLost || !impl->asked) return;
            impl->portalLost = false;
            impl->CreateSession();
        },
        [](GDBusConnection*, const char*, gpointer data) { static_cast<Impl*>(data)->OnPortalGone(); }, impl_.get(),
        nullptr);
    // Newer portals ask an unsandboxed program to say who it is first; older ones have no registry.
    g_dbus_connection_call(impl_->bus, Portal, PortalPath, "org.freedesktop.host.portal.Registry", "Register",
                           g_variant_new("(s@a{sv})", AppId, g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0)),
                           nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr, nullptr);
}

DesktopShortcuts::~DesktopShortcuts() {
    if (!impl_->bus) return;
    impl_->CloseSession();
    if (impl_->portalWatch) g_bus_unwatch_name(impl_->portalWatch);
    if (impl_->shortcutsChanged) g_dbus_connection_signal_unsubscribe(impl_->bus, impl_->shortcutsChanged);
    if (impl_->activated) g_dbus_connection_signal_unsubscribe(impl_->bus, impl_->activated);
    g_dbus_connection_flush_sync(impl_->bus, nullptr, nullptr);
    g_object_unref(impl_->bus);
}

void DesktopShortcuts::Bind(const std::array<KeySequence, HotKeyCount>& keys) {
    if (!impl_->bus) return;
    impl_->keys = keys;
    impl_->asked = true;
    impl_->CloseSession();
    impl_->CreateSession();
}

bool DesktopShortcuts::IsInUse() const noexcept { return impl_->inUse; }

bool DesktopShortcuts::AnyInUse() noexcept { return inUseCount > 0; }

DesktopShortcuts::Triggers DesktopShortcuts::BoundTriggers() { return boundTriggers; }
