// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads the X server's own view of windows, independent of the toolkit.

#include <optional>
#include <string>
#include <vector>

class wxWindow;

namespace XWindows {

unsigned long Root();
unsigned long IdOf(wxWindow& window);

struct Rect {
    int x, y, width, height;
};
// Root coordinates of a window's outer rectangle.
Rect Geometry(unsigned long window);
bool IsOnScreen(unsigned long window);  // mapped and viewable
// The root window's _NET_WORKAREA of the first desktop.
std::optional<Rect> WorkArea();
// Rectangles of the window's bounding shape, relative to the window.
std::vector<Rect> Shape(unsigned long window);
// Mapped windows that carry _XEMBED_INFO, i.e. embedded tray icons.
std::vector<unsigned long> XEmbedClients();
unsigned long ParentOf(unsigned long window);
// The colour on screen at a point of a window, as 0xRRGGBB (24-bit true colour).
unsigned long PixelAt(unsigned long window, int x, int y);

}  // namespace XWindows
