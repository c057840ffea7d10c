// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "ui/TrayLeftPress.h"
#include "ui/TrayWheel.h"

#include <boost/signals2/signal.hpp>
#include <wx/icon.h>
#include <wx/taskbar.h>

#include <functional>
#include <memory>

// The program's icon in the desktop's notification area. It keeps the
// latest picture also while it is not installed, so showing it later uses it.
class SystemTrayIcon : public wxTaskBarIcon {
public:
    SONARI_ERROR(SystemTrayIcon, Error, Core::RuntimeError);
    SONARI_ERROR(SystemTrayIcon, CreateError, Error);
    SONARI_ERROR(SystemTrayIcon, SetIconError, Error);
    SONARI_ERROR(SystemTrayIcon, ShowError, Error);
    SONARI_ERROR(SystemTrayIcon, HideError, Error);
    SONARI_ERROR(SystemTrayIcon, ConnectError, ::ConnectError);

    using Handler = std::function<void()>;

    static constexpr int InstallAttempts = 10;
    static constexpr int InstallRetryDelay = 100;  // ms

    SystemTrayIcon(std::shared_ptr<wxIcon> icon, const wxString& tooltip, bool show);
    SystemTrayIcon(const SystemTrayIcon&) = delete;
    SystemTrayIcon& operator=(const SystemTrayIcon&) = delete;
    ~SystemTrayIcon() override;

    void Show();
    void Hide();
    void SetIcon(std::shared_ptr<wxIcon> icon);
    bool IsShown() const { return IsIconInstalled(); }

    boost::signals2::connection ConnectMenuRequested(const Handler& handler);
    boost::signals2::connection ConnectLeftButtonDown(const Handler& handler);
    // A wheel turn over the icon, where the desktop's tray reports one.
    boost::signals2::connection ConnectWheelScrolledUp(const Handler& handler);
    boost::signals2::connection ConnectWheelScrolledDown(const Handler& handler);

private:
    bool Install(const wxIcon& icon);

    std::shared_ptr<wxIcon> icon_;
    wxString tooltip_;
    TrayLeftPress leftPress_;
    boost::signals2::signal<void()> menuRequested_;
    boost::signals2::signal<void()> leftButtonDown_;
    boost::signals2::signal<void()> wheelScrolledUp_;
    boost::signals2::signal<void()> wheelScrolledDown_;
    TrayWheel wheel_{[this](bool up) { up ? wheelScrolledUp_() : wheelScrolledDown_(); }};
};
