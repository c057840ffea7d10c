// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The notification area as the user sees and works it, apart from the
// toolkit: where it shows the test's one tray icon, the mouse on that icon,
// keys typed into a menu popped up from it, and what that menu shows. The
// input goes through the system's input queue, as a mouse and a keyboard's
// would, and none of it waits for the toolkit, so it may be sent while a menu
// runs its own loop.

#include <wx/gdicmn.h>

#include <string>
#include <vector>

class wxMenu;

namespace TrayArea {

// The icon's place on the screen once the tray shows it, and the only icon
// there; an empty rectangle while it does not.
wxRect IconPlace();
// Whether the tray shows no icon of the test's.
bool ShowsNoIcon();

enum class Button { Left, Right };
void Click(const wxRect& place, Button button);
void DoubleClick(const wxRect& place);

// Presses and releases each key in turn: "Escape", "Return", "Down", "Right".
void Type(const std::vector<std::string>& keys);

// The labels of the entries `menu` shows while it is popped up on the
// screen, "" for a separator; empty while it is not on the screen.
std::vector<std::string> ShownEntries(wxMenu& menu);

}  // namespace TrayArea
