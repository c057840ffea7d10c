// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayPictureCache.h"

#include "ui/Icon.h"

TrayPictureCache::IconPtr TrayPictureCache::Get(const wxString& name) {
    if (!icon_ || name != name_) {
        // A failed decode keeps the previous picture.
        IconPtr icon = Icon::Create(name);
        icon_ = std::move(icon);
        name_ = name;
    }
    return icon_;
}

void TrayPictureCache::Clear() {
    icon_.reset();
    name_.clear();
}
