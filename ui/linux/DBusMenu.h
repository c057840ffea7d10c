// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/linux/DBusObject.h"

#include <gio/gio.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class wxMenu;
class wxMenuItem;

// A menu published on the session bus as com.canonical.dbusmenu, for a
// desktop that draws the tray's menu itself. The menu is a toolkit menu,
// submenus included; its items are numbered in the order a depth-first walk
// meets them, so an id names the same item for as long as one menu is
// published, and the desktop is told when a new menu changes what it shows. A
// click the desktop reports is sent to the menu holding the item as the item's
// menu event, after the call has been answered, on the GUI thread.
class DBusMenu {
public:
    static constexpr const char* ObjectPath = "/MenuBar";

    // `menuWanted` is called whenever the desktop is about to show the menu
    // or one of its submenus (and before the first layout), to hand a fresh
    // one to SetMenu.
    DBusMenu(GDBusConnection* bus, std::function<void()> menuWanted);
    ~DBusMenu();
    DBusMenu(const DBusMenu&) = delete;
    DBusMenu& operator=(const DBusMenu&) = delete;

    bool IsExported() const { return object_.IsExported(); }
    // Publishes a new menu; the desktop hears of it when its entries changed.
    void SetMenu(std::shared_ptr<wxMenu> menu);

private:
    enum class Toggle { None, Checkmark, Radio };

    // What the desktop is shown of an item: two menus that give the same
    // entries look the same to it, ids included.
    struct Entry {
        int parent;  // the id of the entry whose submenu holds it, 0 for the top menu
        bool separator;
        bool submenu;
        bool enabled;
        Toggle toggle;
        bool checked;
        wxString label;  // with '_' before the mnemonic, as dbusmenu writes it
        bool operator==(const Entry&) const = default;
    };

    // Answers one of the interface's methods; false for another.
    bool OnMethodCall(const DBusObject::Call& call);
    static GVariant* PropertyOf(const std::string& name);

    static void AddEntries(const wxMenu& menu, int parent, std::vector<Entry>& entries,
                           std::vector<wxMenuItem*>& items);
    void EnsureMenu();
    // Drops the menu and asks for a fresh one; true when the desktop was told of a change.
    bool RenewMenu();
    bool IsItem(int id) const { return id >= 0 && static_cast<size_t>(id) <= entries_.size(); }
    // The properties `names` asks for; all of them when it is empty.
    GVariant* PropertiesOf(int id, const std::vector<std::string>& names) const;
    // `depth` levels of children below `parent`: -1 for all, 0 for none.
    GVariant* Layout(int parent, int depth, const std::vector<std::string>& names) const;
    // False for an id that names no item.
    bool Clicked(int id);

    std::function<void()> menuWanted_;
    std::shared_ptr<wxMenu> menu_;
    std::vector<Entry> entries_;     // entry n has id n + 1
    std::vector<wxMenuItem*> items_;  // in menu_, by entry; empty without a menu
    guint32 revision_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Last, so that calls stop before the menu they read goes.
    DBusObject object_;
};
