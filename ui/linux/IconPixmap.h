// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gio/gio.h>

class TrayPicture;

// A picture as StatusNotifierItem hosts take it: a(iiay), one entry per size
// drawn, each width, height and ARGB32 pixels in network byte order. The
// variant is floating. Sizes that cannot be decoded are left out.
GVariant* IconPixmapOf(const TrayPicture& picture);
