// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Drives real windows as a user does: input goes through the display server
// (XTest on Linux) and the toolkit's own loop delivers it. Every action waits
// until the toolkit has handled what it caused, so that a test checks the
// effect right after it.

#include <wx/colour.h>
#include <wx/defs.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxButton;
class wxDialog;
class wxTopLevelWindow;
class wxWindow;

namespace GuiDriver {

// Waits until the toolkit has handled everything the display sent so far,
// input included, and has drawn a frame of its windows on screen since.
void Settle();

// Whether a top-level window is on screen and has the keyboard focus, which
// the window manager gives once it has placed the window.
bool IsUp(wxTopLevelWindow& window);
// Whether input sent now goes to this window: the toolkit's active window is
// not always the one the system sends keys to yet.
bool TakesInput(wxTopLevelWindow& window);
// Whether the dialog's modal run goes on: not ended, and not told to end.
// Windows keeps a dialog modal until its loop returns, after it hid it.
bool InModalRun(const wxDialog& dialog);
// Shows a top-level window and waits until it is up and drawn; false when it
// never comes up.
bool ShowAndWait(wxTopLevelWindow& window);

void MoveMouse(const wxPoint& screen);
void MouseDown();
void MouseUp();
// Clicks the left button at a screen position.
void Click(const wxPoint& screen);
// Clicks at `offset` from the window's top-left corner (default: its middle).
void Click(wxWindow& window, wxPoint offset = wxDefaultPosition);
// A check box is clicked on its box, at the left.
void ClickCheckBox(wxWindow& box);
void DoubleClick(const wxPoint& screen);

// Presses and releases a key, with the modifier keys held around it.
void PressKey(int key, int modifiers = wxMOD_NONE);
void KeyDown(int key);
void KeyUp(int key);

// The button of `parent` whose label, without mnemonics, is `label`.
wxButton* FindButton(wxWindow& parent, const wxString& label);

// The colour the screen shows at a position once the toolkit's drawing so far
// has reached it; an invalid colour when it cannot be read.
wxColour ScreenPixel(const wxPoint& screen);

}  // namespace GuiDriver
