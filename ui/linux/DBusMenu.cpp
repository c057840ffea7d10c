// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/linux/DBusMenu.h"

#include "core/GuiThread.h"
#include "core/Log.h"

#include <wx/menu.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {


// Publishes a toolkit menu to the desktop from a flat snapshot of it. SetMenu walks the wxMenu
// into two parallel lists, entries_ for what the desktop is shown and items_ for where a click
// goes, and an item's id is its position plus one, with 0 for the root. OnMethodCall answers the
// layout and property calls from entries_ alone and posts clicks to the menu for later. Before a
// showing it drops the menu and calls menuWanted_, which has to call SetMenu before it returns for
// the answer to reflect the fresh menu. The revision moves only when the entries differ.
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

// The toolkit marks the mnemonic with '&' ("&&" for the character itself);
// dbusmenu with '_', doubling a plain underscore.
wxString MnemonicLabel(const wxString& label) {
    // "&Save_as && quit" becomes "_Save__as & quit": the single '&' turns into '_', the plain
    // underscore is doubled, and the pair "&&" shrinks to one '&'. An '&' at the very end has no
    // partner and becomes '_'.
    wxString out;
    for (size_t i = 0; i < label.length(); ++i) {
        const wxUniChar c = label[i];
        if (c == '&') {
            if (i + 1 < label.length() && label[i + 1] == '&') {
                out += '&';
                // Steps over the second '&' of the pair, which would otherwise be read as a
                // mnemonic mark of its own.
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

// The strings of an "as" value.
std::vector<std::string> Strings(GVariant* array) {
    // "&s" lends each string from the array without a copy, so nothing is freed here. The
    // std::string copies are what let callers release the array straight after.
    std::vector<std::string> strings;
    GVariantIter iter;
    g_variant_iter_init(&iter, array);
    const char* each;
    while (g_variant_iter_next(&iter, "&s", &each)) strings.emplace_back(each);
    return strings;
}

// The ints of an "ai" value.
std::vector<int> Ints(GVariant* array) {
    std::vector<int> ints;
    GVariantIter iter;
    g_variant_iter_init(&iter, array);
    gint32 each;
    while (g_variant_iter_next(&iter, "i", &each)) ints.push_back(each);
    return ints;
}

}  // namespace

// The handler captures this, and calls it receives read the other members, so object_ is built
// after them, following the order of declaration in the class.
DBusMenu::DBusMenu(GDBusConnection* bus, std::function<void()> menuWanted)
    : menuWanted_(std::move(menuWanted)),
      object_(bus, ObjectPath, IntrospectionXml, "the tray menu",
              [this](const DBusObject::Call& call) { return OnMethodCall(call); }, &DBusMenu::PropertyOf) {}

// Clicked hands this flag to GuiThread with every click it posts. It lives in a shared_ptr so that
// it can outlast the object and still be read.
DBusMenu::~DBusMenu() { *alive_ = false; }

// Depth-first: an item's submenu is numbered right after the item, before
// the item's next sibling.
void DBusMenu::AddEntries(const wxMenu& menu, int parent, std::vector<Entry>& entries,
                          std::vector<wxMenuItem*>& items) {
    for (wxMenuItem* item : menu.GetMenuItems()) {
        const Toggle toggle = item->IsRadio() ? Toggle::Radio : item->IsCheck() ? Toggle::Checkmark : Toggle::None;
        // Entry and item are pushed as a pair, which keeps both lists in step; Clicked relies on
        // the same index in each. The checked state is asked only of items that can have one, and
        // the label is cut at the tab, where the shortcut text begins.
        entries.push_back({parent, item->IsSeparator(), item->IsSubMenu(), item->IsEnabled(), toggle,
                           toggle != Toggle::None && item->IsChecked(),
                           MnemonicLabel(item->GetItemLabel().BeforeFirst('\t'))});
        items.push_back(item);
        // The item was just pushed, so the list's size is its id. When it is the third entry, the
        // size is 3, its children get parent 3, and the first of them becomes id 4.
        if (const wxMenu* submenu = item->GetSubMenu())
            AddEntries(*submenu, static_cast<int>(entries.size()), entries, items);
    }
}

void DBusMenu::SetMenu(std::shared_ptr<wxMenu> menu) {
    std::vector<Entry> entries;
    std::vector<wxMenuItem*> items;
    // Without a menu both lists stay empty, and only the root is left to show.
    if (menu) AddEntries(*menu, 0, entries, items);
    menu_ = std::move(menu);
    // Menu and items are replaced even when the entries turn out equal, since the old pointers
    // belong to the old menu. A click must reach the items of the menu held now.
    items_ = std::move(items);
    // Equal entries mean equal ids and looks, so what the desktop has fetched still holds and no
    // signal is needed.
    if (entries == entries_) return;
    entries_ = std::move(entries);
    ++revision_;
    // Parent 0 declares the whole layout outdated, not one submenu.
    object_.Emit("LayoutUpdated", g_variant_new("(ui)", revision_, 0));
}

void DBusMenu::EnsureMenu() {
    // If the callback sets no menu, entries_ stays as it was: empty at first, or the last
    // published list after RenewMenu.
    if (!menu_ && menuWanted_) menuWanted_();
}

bool DBusMenu::RenewMenu() {
    const guint32 before = revision_;
    // entries_ is kept on purpose while the menu and its items go: SetMenu compares the fresh
    // entries with it. Clearing it too would make each non-empty menu look changed and renumbered
    // on every showing.
    menu_.reset();
    items_.clear();
    EnsureMenu();
    return revision_ != before;
}

// Item 0 is the root; items 1 ... n are the menu's entries, submenus included.
GVariant* DBusMenu::PropertiesOf(int id, const std::vector<std::string>& names) const {
    // The result is a floating variant, which the container it is put into takes over. An id that
    // names no item gives an empty dictionary, so callers check IsItem first.
    GVariantBuilder props;
    g_variant_builder_init(&props, G_VARIANT_TYPE("a{sv}"));
    const auto add = [&](const char* name, GVariant* value) {
        if (names.empty() || std::find(names.begin(), names.end(), name) != names.end()) {
            g_variant_builder_add(&props, "{sv}", name, value);
        } else {
            // A value nobody asked for is still floating and has no owner. Sinking it and dropping
            // the reference frees it, where the other branch leaves that to the builder.
            g_variant_unref(g_variant_ref_sink(value));
        }
    };
    if (id == 0) {
        add("children-display", g_variant_new_string("submenu"));
    } else if (IsItem(id)) {
        const Entry& entry = entries_[id - 1];
        if (entry.separator) {
            add("type", g_variant_new_string("separator"));
        } else {
            // The variant copies the text, so the temporary UTF-8 buffer need only last for this
            // call.
            add("label", g_variant_new_string(entry.label.utf8_str()));
            add("enabled", g_variant_new_boolean(entry.enabled));
            if (entry.submenu) add("children-display", g_variant_new_string("submenu"));
            if (entry.toggle != Toggle::None) {
                add("toggle-type", g_variant_new_string(entry.toggle == Toggle::Radio ? "radio" : "checkmark"));
                add("toggle-state", g_variant_new_int32(entry.checked ? 1 : 0));
            }
        }
        add("visible", g_variant_new_boolean(TRUE));
    }
    return g_variant_builder_end(&props);
}

// Finds the direct children of `parent` by scanning the flat list and calls itself for each. List
// order is menu order, so siblings come out as they are shown. A child's id is larger than its
// parent's, which makes the recursion end even with unlimited depth.
GVariant* DBusMenu::Layout(int parent, int depth, const std::vector<std::string>& names) const {
    GVariantBuilder children;
    g_variant_builder_init(&children, G_VARIANT_TYPE("av"));
    if (depth != 0) {
        for (size_t index = 0; index < entries_.size(); ++index) {
            if (entries_[index].parent != parent) continue;
            // A negative depth is passed on unchanged and never runs out. Depth 1 becomes 0 for
            // the children: they are listed with their properties but with an empty list of their
            // own.
            const int below = depth < 0 ? depth : depth - 1;
            g_variant_builder_add(&children, "v", Layout(static_cast<int>(index) + 1, below, names));
        }
    }
    return g_variant_new("(i@a{sv}@av)", parent, PropertiesOf(parent, names), g_variant_builder_end(&children));
}

// The result tells whether the id is known, not whether a command runs: the root, separators,
// submenu holders and disabled items give true and send nothing.
bool DBusMenu::Clicked(int id) {
    if (!IsItem(id)) return false;
    if (id == 0) return true;
    // After RenewMenu got no new menu, entries_ still has ids while items_ is empty. This check
    // keeps the indexing below within items_.
    if (!menu_) return false;
    const Entry& entry = entries_[id - 1];
    if (entry.separator || entry.submenu || !entry.enabled) return true;
    // A radio item is checked by its click, a check item turns over; the
    // event carries the state the click gives, as a popped-up menu's would.
    const int checked = entry.toggle == Toggle::Radio ? 1 : entry.toggle == Toggle::Checkmark ? !entry.checked : -1;
    const wxMenuItem* item = items_[id - 1];
    // After the answer: a command may open a modal window, and the desktop
    // waits for the answer before it closes its menu. The top menu keeps the
    // submenu holding the item alive; an event the submenu leaves unhandled
    // goes on to the menus above it, so a handler bound on either is reached.
    GuiThread::PostWhileAlive(alive_, [menu = menu_, holder = item->GetMenu(), toolkitId = item->GetId(), checked] {
        // The captured menu_ also covers a RenewMenu that runs between the click and this event:
        // the holder pointer stays valid although the object has moved on to another menu.
        holder->SendEvent(toolkitId, checked);
    });
    return true;
}

// Each method known here answers its invocation exactly once, errors included, and returns true.
// The g_variant_get formats have to match the argument types declared in IntrospectionXml.
bool DBusMenu::OnMethodCall(const DBusObject::Call& call) {
    DBusMenu& menu = *this;
    const std::string& name = call.method;
    GVariant* const parameters = call.parameters;
    GDBusMethodInvocation* const invocation = call.invocation;
    if (name == "GetLayout") {
        gint32 parent = 0, depth = 0;
        GVariant* names = nullptr;
        g_variant_get(parameters, "(ii@as)", &parent, &depth, &names);
        const std::vector<std::string> wanted = Strings(names);
        g_variant_unref(names);
        // Comes before the id check: until a first menu is set, every id but 0 would be refused.
        // It may also raise the revision, which the answer below has to carry.
        menu.EnsureMenu();
        if (!menu.IsItem(parent)) {
            g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS, "no such item");
            return true;
        }
        g_dbus_method_invocation_return_value(
            invocation, g_variant_new("(u@(ia{sv}av))", menu.revision_, menu.Layout(parent, depth, wanted)));
    } else if (name == "GetGroupProperties") {
        GVariant* ids = nullptr;
        GVariant* names = nullptr;
        g_variant_get(parameters, "(@ai@as)", &ids, &names);
        std::vector<int> wanted = Ints(ids);
        const std::vector<std::string> wantedNames = Strings(names);
        g_variant_unref(ids);
        g_variant_unref(names);
        menu.EnsureMenu();
        GVariantBuilder result;
        g_variant_builder_init(&result, G_VARIANT_TYPE("a(ia{sv})"));
        // An empty list of ids asks for every item, root included: with three entries the ids
        // become 0, 1, 2 and 3.
        if (wanted.empty())
            for (size_t i = 0; i <= menu.entries_.size(); ++i) wanted.push_back(static_cast<int>(i));
        for (const int each : wanted) {
            // Unknown ids are left out without an error, as the reply has no place to report them.
            if (menu.IsItem(each))
                g_variant_builder_add(&result, "(i@a{sv})", each, menu.PropertiesOf(each, wantedNames));
        }
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(@a(ia{sv}))", g_variant_builder_end(&result)));
    } else if (name == "GetProperty") {
        gint32 id = 0;
        const char* property = nullptr;
        g_variant_get(parameters, "(i&s)", &id, &property);
        menu.EnsureMenu();
        if (!menu.IsItem(id)) {
            g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS, "no such item");
            return true;
        }
        // The dictionary is floating, so it is sunk to own it before the unref below. The value
        // looked up has its own reference and survives that.
        GVariant* props = g_variant_ref_sink(menu.PropertiesOf(id, {}));
        GVariant* value = g_variant_lookup_value(props, property, nullptr);
        g_variant_unref(props);
        // Reached for a made-up name and also for a property the item lacks, such as
        // "toggle-state" on a plain command.
        if (!value) {
            g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS, "no such property");
            return true;
        }
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(v)", value));
        g_variant_unref(value);
    } else if (name == "Event") {
        gint32 id = 0;
        const char* event = nullptr;
        g_variant_get(parameters, "(i&svu)", &id, &event, nullptr, nullptr);
        // Only "clicked" has an effect; other events are accepted as long as their id exists.
        const bool known = std::string(event) == "clicked" ? menu.Clicked(id) : menu.IsItem(id);
        if (!known) {
            g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS, "no such item");
            return true;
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
        // The event name is borrowed from the iterator's data, but each round's `data` is a new
        // reference, hence the unref at the end of the loop.
        while (g_variant_iter_next(events, "(i&svu)", &id, &event, &data, &timestamp)) {
            const bool known = std::string(event) == "clicked" ? menu.Clicked(id) : menu.IsItem(id);
            // One bad id does not fail the group: the others are still handled, and the bad ones
            // are returned as a list.
            if (!known) g_variant_builder_add(&errors, "i", id);
            g_variant_unref(data);
        }
        g_variant_iter_free(events);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(@ai)", g_variant_builder_end(&errors)));
    } else if (name == "AboutToShow" || name == "AboutToShowGroup") {
        std::vector<int> ids;
        if (name == "AboutToShow") {
            gint32 id = 0;
            g_variant_get(parameters, "(i)", &id);
            ids.push_back(id);
        } else {
            GVariant* group = nullptr;
            g_variant_get(parameters, "(@ai)", &group);
            ids = Ints(group);
            g_variant_unref(group);
        }
        // An id is the desktop's to name when the menu it last saw had it.
        std::vector<int> unknown;
        // Has to run before RenewMenu, which may replace entries_ with a shorter list.
        for (const int id : ids)
            if (!menu.IsItem(id)) unknown.push_back(id);
        // A fresh menu for every showing, of a submenu too, so its texts
        // follow the interface language and its choices what they offer now.
        // A change renumbers the items for the desktop, and LayoutUpdated
        // tells it to fetch the whole menu again.
        const bool changed = menu.RenewMenu();
        // Only ids missing from both menus remain. If the menu grows from 3 entries to 5, id 5 is
        // dropped from the list here and id 6 stays an error; if it shrinks from 5 to 3, id 5 was
        // never listed.
        std::erase_if(unknown, [&](int id) { return menu.IsItem(id); });
        if (name == "AboutToShow") {
            if (!unknown.empty()) {
                g_dbus_method_invocation_return_error(invocation, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS,
                                                      "no such item");
                return true;
            }
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(b)", changed));
        } else {
            GVariantBuilder updates, errors;
            g_variant_builder_init(&updates, G_VARIANT_TYPE("ai"));
            g_variant_builder_init(&errors, G_VARIANT_TYPE("ai"));
            // Id 0 stands for the whole menu, as a change may renumber any item.
            if (changed) g_variant_builder_add(&updates, "i", 0);
            for (const int id : unknown) g_variant_builder_add(&errors, "i", id);
            g_dbus_method_invocation_return_value(
                invocation, g_variant_new("(@ai@ai)", g_variant_builder_end(&updates), g_variant_builder_end(&errors)));
        }
    } else {
        // The invocation is left unanswered here, and the caller learns of it from the result.
        return false;
    }
    return true;
}

// Values are returned floating, and an unknown name gives nullptr. The names are those of the
// properties in IntrospectionXml.
GVariant* DBusMenu::PropertyOf(const std::string& name) {
    if (name == "Version") return g_variant_new_uint32(3);
    if (name == "TextDirection") return g_variant_new_string("ltr");
    if (name == "Status") return g_variant_new_string("normal");
    if (name == "IconThemePath") return g_variant_new_strv(nullptr, 0);
    return nullptr;
}
