// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gio/gio.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

class wxMenu;

// A menu published on the session bus as com.canonical.dbusmenu, for a
// desktop that draws the tray's menu itself. The menu is a toolkit menu whose
// items are numbered by position; a click the desktop reports is sent to it as
// the item's menu event, after the call has been answered, on the GUI thread.
class DBusMenu {
public:
    static constexpr const char* ObjectPath = "/MenuBar";

    // `menuWanted` is called whenever the desktop is about to show the menu
    // (and before the first layout), to hand a fresh one to SetMenu.
    DBusMenu(GDBusConnection* bus, std::function<void()> menuWanted);
    ~DBusMenu();
    DBusMenu(const DBusMenu&) = delete;
    DBusMenu& operator=(const DBusMenu&) = delete;

    bool IsExported() const { return registration_ != 0; }
    // Publishes a new menu; the desktop hears of it when its entries changed.
    void SetMenu(std::shared_ptr<wxMenu> menu);

private:
    struct Entry {
        int toolkitId;
        bool separator;
        bool enabled;
        wxString label;  // with '_' before the mnemonic, as dbusmenu writes it
        bool operator==(const Entry&) const = default;
    };

    static void OnMethodCall(GDBusConnection*, const char* sender, const char* path, const char* interface,
                             const char* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                             gpointer self);
    static GVariant* OnGetProperty(GDBusConnection*, const char* sender, const char* path, const char* interface,
                                   const char* property, GError** error, gpointer self);

    void EnsureMenu();
    GVariant* Layout(int parent) const;
    GVariant* PropertiesOf(int id) const;
    // False for an id that names no item.
    bool Clicked(int id);

    GDBusConnection* bus_;
    guint registration_ = 0;
    std::function<void()> menuWanted_;
    std::shared_ptr<wxMenu> menu_;
    std::vector<Entry> entries_;
    guint32 revision_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
