// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/HotKeyEdit.h"

#include "core/Connect.h"
#include "ui/options/KeyEventKey.h"
#include "ui/options/KeyboardGrab.h"

// Turns key presses in a focused text control into key sequences. Build routes key events to
// OnKeyDown and OnKeyUp, which share the held modifiers in capture_. A press that completes a
// sequence is stored, shown and then signalled, so a handler calling GetKeySequence already gets
// the new one. The keyboard is grabbed for as long as the control has the focus.
HotKeyEdit::HotKeyEdit(wxWindow* parent)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "text") {
    Core::WrapFailuresOf<CreateError, std::exception>([this] { Build(); });
}

// Gives the keyboard back when the control is destroyed while focused, without relying on a
// kill-focus event.
HotKeyEdit::~HotKeyEdit() {
    if (HasFocus()) UngrabKeyboard(*this);
}

void HotKeyEdit::Build() {
    // The char hook comes first, before the dialog's own keys (Esc, Enter) and
    // before the text control sees anything; a key not skipped goes no further.
    Bind(wxEVT_CHAR_HOOK, &HotKeyEdit::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &HotKeyEdit::OnKeyUp, this);
    // Swallows characters so that no typed text appears beside the captured sequence.
    Bind(wxEVT_CHAR, [](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_TAB) event.Skip();
    });
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        GrabKeyboard(*this);
        event.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        UngrabKeyboard(*this);
        event.Skip();
    });
    // No context menu: it would offer pasting text.
    Bind(wxEVT_RIGHT_DOWN, [](wxMouseEvent&) {});
    Bind(wxEVT_RIGHT_UP, [](wxMouseEvent&) {});
    Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
}

boost::signals2::connection HotKeyEdit::ConnectChanged(const ChangedHandler& handler) {
    return Core::ConnectSignal<ConnectError>(changed_, handler, "Changed");
}

void HotKeyEdit::OnKeyDown(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_TAB) {
        event.Skip();
        return;
    }
    const std::optional<KeySequence> captured = capture_.Press(VirtualKeyOf(event));
    // Pressing Ctrl returns nothing here; K pressed while it is held gives Ctrl with K.
    if (!captured) return;
    keySequence_ = std::make_unique<KeySequence>(*captured);
    SetValue(captured->ToString());
    changed_(*captured);
}

void HotKeyEdit::OnKeyUp(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_TAB) {
        event.Skip();
        return;
    }
    // Without this a released modifier would stay held and join the next sequence.
    capture_.Release(VirtualKeyOf(event));
}
