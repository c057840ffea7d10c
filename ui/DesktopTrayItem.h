// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

#include <functional>
#include <memory>

class TrayPicture;
class wxMenu;

// The tray item of a desktop that draws tray items itself, where the desktop
// offers that: it is shown by the desktop's own tray, menu included, instead
// of the toolkit's icon. Where no such desktop runs it is not available, and
// it tells when that changes. Everything happens on the GUI thread, and what
// the user does to the item is reported once the desktop has been answered.
class DesktopTrayItem {
public:
    struct Handlers {
        std::function<void()> availabilityChanged;
        std::function<void()> activated;        // the primary click
        std::function<void(bool up)> scrolled;  // a wheel turn over the item
        std::function<void()> menuWanted;       // the desktop is about to show the menu: call SetMenu
        std::function<void()> contextMenu;      // a desktop that cannot draw the menu asks for it at the pointer
    };

    // Starts connecting to the desktop, in parallel with the rest of start-up,
    // for the item made later to find the connection made. Never fails.
    static void ConnectEarly() noexcept;

    // Never fails: without a desktop to talk to, it is just never available.
    DesktopTrayItem(const wxString& title, Handlers handlers);
    ~DesktopTrayItem();
    DesktopTrayItem(const DesktopTrayItem&) = delete;
    DesktopTrayItem& operator=(const DesktopTrayItem&) = delete;

    bool IsAvailable() const;
    // Shown while available; hidden by Hide or when the desktop's tray goes.
    bool IsShown() const;
    void Show(std::shared_ptr<const TrayPicture> picture);
    void Hide();
    void SetPicture(std::shared_ptr<const TrayPicture> picture);
    // The menu the desktop shows next; its items' events run their commands.
    void SetMenu(std::shared_ptr<wxMenu> menu);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
