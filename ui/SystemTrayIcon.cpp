// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SystemTrayIcon.h"

#include "core/Connect.h"
#include "core/Log.h"
#include "ui/TrayMenuEvent.h"

#include <wx/bmpbndl.h>
#include <wx/utils.h>

#include <utility>

// Keeps one picture in the tray by either of two routes: desktopItem_ where it is available,
// otherwise the toolkit's icon, put up by Install. Both routes emit the same signals, so handlers
// need not know which is in use. shown_ records that the icon is wanted, and OnDesktopTrayChanged
// uses it to switch routes. A menu is asked for through menuRequested_ and handed over with
// ShowMenu.
SystemTrayIcon::SystemTrayIcon(Picture icon, const wxString& tooltip, bool show)
    : icon_(std::move(icon)),
      tooltip_(tooltip),
      size_([this](int) {
          // Install reads the size from size_ again, so the argument is not needed; without an
          // installed toolkit icon there is nothing to redraw.
          if (IsIconInstalled()) Install(*icon_);
      }),
      desktopItem_(tooltip, DesktopTrayItem::Handlers{
                                [this] { OnDesktopTrayChanged(); },
                                [this] { leftButtonDown_(); },
                                [this](bool up) { up ? wheelScrolledUp_() : wheelScrolledDown_(); },
                                [this] { menuRequested_(); },
                                [this] {
                                    // Set only while the signal runs, so a handler calling
                                    // ShowMenu from it gets a pop-up; the reset covers handlers
                                    // that do not call it.
                                    popUpNextMenu_ = true;
                                    menuRequested_();
                                    popUpNextMenu_ = false;
                                },
                            }) {
    if (show) {
        shown_ = true;
        if (desktopItem_.IsAvailable()) {
            desktopItem_.Show(icon_);
        } else {
            // The desktop's tray may not be up yet when the program starts with
            // the session, so give it about a second.
            bool installed = false;
            // Ten attempts with nine pauses of 100 ms sleep for 900 ms at most; the last attempt
            // is not followed by a pause.
            for (int attempt = 0; attempt < InstallAttempts; ++attempt) {
                installed = Install(*icon_);
                if (installed && IsAvailable()) break;
                if (attempt + 1 < InstallAttempts) wxMilliSleep(InstallRetryDelay);
            }
            if (!installed) throw CreateError();
            if (!IsAvailable())
                Core::LogWarning("No system tray is running; the Sonari icon will appear when one starts.");
        }
    }
    Bind(wxEVT_TASKBAR_LEFT_DOWN, [this](wxTaskBarIconEvent&) {
        if (leftPress_.IsNewPress()) leftButtonDown_();
    });
    Bind(TrayMenuRequestEvent(), [this](wxTaskBarIconEvent&) { menuRequested_(); });
}

SystemTrayIcon::~SystemTrayIcon() {
    // With the slots gone, a signal emitted while the members are being destroyed reaches no
    // handler.
    menuRequested_.disconnect_all_slots();
    leftButtonDown_.disconnect_all_slots();
    wheelScrolledUp_.disconnect_all_slots();
    wheelScrolledDown_.disconnect_all_slots();
}

bool SystemTrayIcon::Install(const TrayPicture& icon) {
    const wxImage picture = icon.At(size_.Pixels());
    // Returning before SetIcon leaves an icon that is already installed as it was.
    if (!picture.IsOk()) return false;
    // Drawn in device pixels: on a doubled screen the toolkit must not double it again.
    wxBitmap bitmap(picture);
    // At scale 2, a 32-pixel bitmap counts as 16 logical units.
    bitmap.SetScaleFactor(size_.Scale());
    const bool installed = wxTaskBarIcon::SetIcon(wxBitmapBundle::FromBitmap(bitmap), tooltip_);
    if (installed) {
        // Reached after each successful install, picture changes included, so both Attach calls
        // must bear repetition.
        wheel_.Attach();
        size_.Attach();
    }
    return installed;
}

void SystemTrayIcon::OnDesktopTrayChanged() {
    if (!shown_) return;
    if (desktopItem_.IsAvailable()) {
        // The toolkit's icon goes first, so that two icons do not stand side by side.
        if (IsIconInstalled()) RemoveIcon();
        desktopItem_.Show(icon_);
    } else {
        desktopItem_.Hide();
        if (!IsIconInstalled() && !Install(*icon_)) Core::LogWarning("the Sonari icon cannot be put in the tray");
    }
}

void SystemTrayIcon::Show() {
    if (shown_) return;
    if (desktopItem_.IsAvailable()) {
        desktopItem_.Show(icon_);
    } else if (!Install(*icon_)) {
        throw ShowError();
    }
    // Set last: after a ShowError the icon still counts as hidden and Show can be tried again.
    shown_ = true;
}

void SystemTrayIcon::Hide() {
    if (!shown_) return;
    desktopItem_.Hide();
    if (IsIconInstalled() && !RemoveIcon()) throw HideError();
    shown_ = false;
}

void SystemTrayIcon::SetIcon(Picture icon) {
    if (desktopItem_.IsShown()) {
        desktopItem_.SetPicture(icon);
    } else if (IsIconInstalled() && !Install(*icon)) {
        throw SetIconError();
    }
    // Stored only after the tray took it, so a SetIconError keeps the old picture; while hidden,
    // storing is all that happens.
    icon_ = std::move(icon);
}

void SystemTrayIcon::ShowMenu(std::shared_ptr<wxMenu> menu) {
    // The toolkit pops a menu up from a hidden window of its own, installed icon or not.
    const bool popUp = std::exchange(popUpNextMenu_, false);
    if (desktopItem_.IsShown() && !popUp) {
        desktopItem_.SetMenu(std::move(menu));
    } else {
        // PopupMenu returns when the menu closes; the by-value pointer keeps the menu alive until
        // then.
        PopupMenu(menu.get());
    }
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
