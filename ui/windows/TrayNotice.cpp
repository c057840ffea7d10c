// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayNotice.h"

#include <wx/taskbar.h>

namespace {

constexpr unsigned BalloonTimeout = 3000;  // ms; the system may keep it longer or shorter

}  // namespace

// The tray icon's balloon: Windows shows it beside the icon, as a toast on
// Windows 10 and later, and a newer balloon of the same icon replaces it.
struct TrayNotice::Impl {
    wxTaskBarIcon& icon;
};

TrayNotice::TrayNotice(wxTaskBarIcon& icon) : impl_(std::make_unique<Impl>(Impl{icon})) {}

TrayNotice::~TrayNotice() = default;

void TrayNotice::Show(const wxString& title, const wxString& text) noexcept {
    // An icon that is not shown has no balloon; the system refuses it quietly.
    if (impl_->icon.IsIconInstalled()) impl_->icon.ShowBalloon(title, text, BalloonTimeout, wxICON_INFORMATION);
}
