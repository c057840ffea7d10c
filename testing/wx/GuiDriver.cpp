// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/wx/GuiDriver.h"

#include "testing/MainLoop.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

namespace GuiDriver {

// Turns a user's actions into simulated input, each followed by Settle() so that its effects are
// handled when the call returns. Clicks at a position first move the pointer and settle that, so
// the button goes down with the pointer already in place; the window and check box forms work out
// a screen position and take the same path. ShowAndWait() polls IsUp(), which asks both the
// toolkit and the system about the focus.
bool IsUp(wxTopLevelWindow& window) { return window.IsShownOnScreen() && window.IsActive() && TakesInput(window); }

bool ShowAndWait(wxTopLevelWindow& window) {
    window.Show();
    window.Raise();
    const bool up = MainLoop::RunUntil([&] { return IsUp(window); });
    Settle();
    return up;
}

bool InModalRun(const wxDialog& dialog) { return dialog.IsModal() && dialog.IsShown(); }

void MoveMouse(const wxPoint& screen) {
    wxUIActionSimulator().MouseMove(screen);
    Settle();
}

void MouseDown() {
    wxUIActionSimulator().MouseDown();
    Settle();
}

void MouseUp() {
    wxUIActionSimulator().MouseUp();
    Settle();
}

void Click(const wxPoint& screen) {
    MoveMouse(screen);
    wxUIActionSimulator().MouseClick();
    Settle();
}

void Click(wxWindow& window, wxPoint offset) {
    const wxRect rect = window.GetScreenRect();
    // A window at (100,50) of size 80x30 is clicked at (140,65).
    if (offset == wxDefaultPosition) offset = wxPoint(rect.width / 2, rect.height / 2);
    Click(rect.GetPosition() + offset);
}

void ClickCheckBox(wxWindow& box) { Click(box, wxPoint(8, box.GetSize().y / 2)); }

void DoubleClick(const wxPoint& screen) {
    MoveMouse(screen);
    wxUIActionSimulator().MouseDblClick();
    Settle();
}

void PressKey(int key, int modifiers) {
    wxUIActionSimulator().Char(key, modifiers);
    Settle();
}

void KeyDown(int key) {
    wxUIActionSimulator().KeyDown(key);
    Settle();
}

void KeyUp(int key) {
    wxUIActionSimulator().KeyUp(key);
    Settle();
}

wxButton* FindButton(wxWindow& parent, const wxString& label) {
    // Looks at direct children only, not at buttons inside nested panels; the first match wins.
    for (wxWindow* child : parent.GetChildren()) {
        auto* button = dynamic_cast<wxButton*>(child);
        if (button && wxStripMenuCodes(button->GetLabel()) == label) return button;
    }
    return nullptr;
}

}  // namespace GuiDriver
