// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DesktopTrayItem.h"

// The notification area is the only tray on Windows: the toolkit's icon serves it.
struct DesktopTrayItem::Impl {};

void DesktopTrayItem::ConnectEarly() noexcept {}
DesktopTrayItem::DesktopTrayItem(const wxString&, Handlers) {}
DesktopTrayItem::~DesktopTrayItem() = default;
bool DesktopTrayItem::IsAvailable() const { return false; }
bool DesktopTrayItem::IsShown() const { return false; }
void DesktopTrayItem::Show(std::shared_ptr<const TrayPicture>) {}
void DesktopTrayItem::Hide() {}
void DesktopTrayItem::SetPicture(std::shared_ptr<const TrayPicture>) {}
void DesktopTrayItem::SetMenu(std::shared_ptr<wxMenu>) {}
