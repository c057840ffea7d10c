// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

#include <memory>

class wxTaskBarIcon;

// A short notice that comes and goes by itself, such as the name of the
// output just switched to: the desktop's notification service where the
// platform has one, the tray icon's balloon elsewhere. A newer notice
// replaces the one still shown. A desktop without a way to show it loses the
// notice quietly; it is never worth an error dialog.
class TrayNotice {
public:
    explicit TrayNotice(wxTaskBarIcon& icon);
    ~TrayNotice();
    TrayNotice(const TrayNotice&) = delete;
    TrayNotice& operator=(const TrayNotice&) = delete;

    void Show(const wxString& title, const wxString& text) noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
