// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SystemTrayIcon.h"

#include "core/Connect.h"
#include "core/Log.h"
#include "ui/TrayMenuEvent.h"

#include <wx/bmpbndl.h>
#include <wx/utils.h>

SystemTrayIcon::SystemTrayIcon(std::shared_ptr<wxIcon> icon, const wxString& tooltip, bool show)
    : icon_(std::move(icon)), tooltip_(tooltip) {
    if (show) {
        // The desktop's tray may not be up yet when the program starts with
        // the session, so give it about a second.
        bool installed = false;
        for (int attempt = 0; attempt < InstallAttempts; ++attempt) {
            installed = Install(*icon_);
            if (installed && IsAvailable()) break;
            if (attempt + 1 < InstallAttempts) wxMilliSleep(InstallRetryDelay);
        }
        if (!installed) throw CreateError();
        if (!IsAvailable())
            Core::LogWarning("No system tray is running; the Sonari icon will appear when one starts.");
    }
    Bind(wxEVT_TASKBAR_LEFT_DOWN, [this](wxTaskBarIconEvent&) {
        if (leftPress_.IsNewPress()) leftButtonDown_();
    });
    Bind(TrayMenuRequestEvent(), [this](wxTaskBarIconEvent&) { menuRequested_(); });
}

SystemTrayIcon::~SystemTrayIcon() {
    menuRequested_.disconnect_all_slots();
    leftButtonDown_.disconnect_all_slots();
    wheelScrolledUp_.disconnect_all_slots();
    wheelScrolledDown_.disconnect_all_slots();
}

bool SystemTrayIcon::Install(const wxIcon& icon) {
    const bool installed = wxTaskBarIcon::SetIcon(icon, tooltip_);
    if (installed) wheel_.Attach();
    return installed;
}

void SystemTrayIcon::Show() {
    if (IsIconInstalled()) return;
    if (!Install(*icon_)) throw ShowError();
}

void SystemTrayIcon::Hide() {
    if (!IsIconInstalled()) return;
    if (!RemoveIcon()) throw HideError();
}

void SystemTrayIcon::SetIcon(std::shared_ptr<wxIcon> icon) {
    if (IsIconInstalled() && !Install(*icon)) throw SetIconError();
    icon_ = std::move(icon);
}

boost::signals2::connection SystemTrayIcon::ConnectMenuRequested(const Handler& handler) {
    return Core::ConnectSignal<ConnectError>(menuRequested_, handler, "MenuRequested");
}

boost::signals2::connection SystemTrayIcon::ConnectLeftButtonDown(const Handler& handler) {
    return Core::ConnectSignal<ConnectError>(leftButtonDown_, handler, "LeftButtonDown");
}

boost::signals2::connection SystemTrayIcon::ConnectWheelScrolledUp(const Handler& handler) {
    return Core::ConnectSignal<ConnectError>(wheelScrolledUp_, handler, "WheelScrolledUp");
}

boost::signals2::connection SystemTrayIcon::ConnectWheelScrolledDown(const Handler& handler) {
    return Core::ConnectSignal<ConnectError>(wheelScrolledDown_, handler, "WheelScrolledDown");
}
