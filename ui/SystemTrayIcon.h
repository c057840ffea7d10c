// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "ui/DesktopTrayItem.h"
#include "ui/TrayLeftPress.h"
#include "ui/TrayNotice.h"
#include "ui/TrayPicture.h"
#include "ui/TraySize.h"
#include "ui/TrayWheel.h"

#include <boost/signals2/signal.hpp>
#include <wx/menu.h>
#include <wx/taskbar.h>

#include <functional>
#include <memory>

// The program's icon in the desktop's tray. Where the desktop draws tray
// items itself (DesktopTrayItem) it is shown there, otherwise as the
// toolkit's icon; it moves between the two when such a desktop tray comes or
// goes. It keeps the latest picture also while it is not shown, so showing it
// later uses it, and shows the picture at the size the tray asks for.
class SystemTrayIcon : public wxTaskBarIcon {
public:
    SONARI_ERROR(SystemTrayIcon, Error, Core::RuntimeError);
    SONARI_ERROR(SystemTrayIcon, CreateError, Error);
    SONARI_ERROR(SystemTrayIcon, SetIconError, Error);
    SONARI_ERROR(SystemTrayIcon, ShowError, Error);
    SONARI_ERROR(SystemTrayIcon, HideError, Error);
    SONARI_ERROR(SystemTrayIcon, ConnectError, ::ConnectError);

    using Handler = std::function<void()>;
    using Picture = std::shared_ptr<const TrayPicture>;

    static constexpr int InstallAttempts = 10;
    static constexpr int InstallRetryDelay = 100;  // ms

    SystemTrayIcon(Picture icon, const wxString& tooltip, bool show);
    SystemTrayIcon(const SystemTrayIcon&) = delete;
    SystemTrayIcon& operator=(const SystemTrayIcon&) = delete;
    ~SystemTrayIcon() override;

    void Show();
    void Hide();
    void SetIcon(Picture icon);
    bool IsShown() const { return shown_; }
    // Whether the desktop's own tray shows the icon, rather than the toolkit's.
    bool IsOnDesktopTray() const { return desktopItem_.IsShown(); }

    // Shows a menu for the icon as the desktop's tray shows menus: the
    // toolkit's icon pops it up at the pointer and returns when it closes; a
    // desktop that draws the menu itself keeps it until the next one.
    void ShowMenu(std::shared_ptr<wxMenu> menu);

    // A short notice beside the icon that goes by itself; see TrayNotice.
    void ShowNotice(const wxString& title, const wxString& text) noexcept { notice_.Show(title, text); }

    // A desktop that draws the menu itself asks for it before showing it.
    boost::signals2::connection ConnectMenuRequested(const Handler& handler);
    boost::signals2::connection ConnectLeftButtonDown(const Handler& handler);
    // A wheel turn over the icon, where the desktop's tray reports one.
    boost::signals2::connection ConnectWheelScrolledUp(const Handler& handler);
    boost::signals2::connection ConnectWheelScrolledDown(const Handler& handler);

private:
    bool Install(const TrayPicture& icon);
    void OnDesktopTrayChanged();

    Picture icon_;
    wxString tooltip_;
    bool shown_ = false;
    bool popUpNextMenu_ = false;  // the desktop's tray asked for the menu at the pointer
    TrayLeftPress leftPress_;
    boost::signals2::signal<void()> menuRequested_;
    boost::signals2::signal<void()> leftButtonDown_;
    boost::signals2::signal<void()> wheelScrolledUp_;
    boost::signals2::signal<void()> wheelScrolledDown_;
    TrayWheel wheel_{[this](bool up) { up ? wheelScrolledUp_() : wheelScrolledDown_(); }};
    TraySize size_;
    DesktopTrayItem desktopItem_;
    TrayNotice notice_{*this};
};
