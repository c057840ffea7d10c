// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LayoutDirection.h"

namespace {
bool interfaceRightToLeft = false;
}

void FollowInterfaceDirection(bool rightToLeft) { interfaceRightToLeft = rightToLeft; }

// Windows are mirrored for right-to-left languages when they are made: for
// the interface language, else as the toolkit's locale says.
wxLayoutDirection DefaultLayoutDirection(const wxApp& app) {
    return interfaceRightToLeft ? wxLayout_RightToLeft : app.wxApp::GetLayoutDirection();
}
