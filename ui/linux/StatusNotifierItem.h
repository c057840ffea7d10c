// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/linux/DBusObject.h"

#include <gio/gio.h>
#include <wx/string.h>

#include <functional>
#include <string>
#include <memory>

class TrayPicture;

// The program's item in a desktop's tray, published on the session bus as an
// org.kde.StatusNotifierItem under a name of its own and registered with the
// desktop's org.kde.StatusNotifierWatcher. The desktop draws it from the
// picture data and its menu from the DBusMenu at `menuPath`. What the user
// does to it is reported after the call has been answered, on the GUI thread.
// Removed from the bus when destroyed.
class StatusNotifierItem {
public:
    struct Handlers {
        std::function<void()> activated;       // the primary click
        std::function<void(bool up)> scrolled;  // a wheel turn over the item
        std::function<void()> contextMenu;      // the menu wanted at the pointer, from a host without dbusmenu
    };

    StatusNotifierItem(GDBusConnection* bus, const wxString& title, const char* menuPath, Handlers handlers);
    ~StatusNotifierItem();
    StatusNotifierItem(const StatusNotifierItem&) = delete;
    StatusNotifierItem& operator=(const StatusNotifierItem&) = delete;

    // Tells the desktop of the new picture (icon and tooltip).
    void SetPicture(const TrayPicture& picture);
    // Asks the watcher again, as when the desktop's tray restarted.
    void Register();

private:
    static void OnNameAcquired(GDBusConnection*, const char* name, gpointer self);

    bool OnMethodCall(const DBusObject::Call& call);
    GVariant* PropertyOf(const std::string& name) const;
    GVariant* ToolTip() const;

    GDBusConnection* bus_;
    wxString title_;
    std::string menuPath_;
    Handlers handlers_;
    std::string busName_;
    guint nameOwner_ = 0;
    bool nameAcquired_ = false;
    GVariant* pixmap_ = nullptr;  // a(iiay), owned
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    DBusObject object_;
};
