// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/MousePage.h"

#include "ui/ThemeColours.h"
#include "ui/dialogs/HelpPlatform.h"
#include "ui/options/ModifiersGroup.h"
#include "ui/options/MouseHotKeysGroup.h"
#include "ui/options/MouseKeyRules.h"
#include "ui/options/WarningBeep.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Builds the mouse tab and keeps its controls consistent with each other. A click in the key boxes
// arrives as a set of keys: an empty one is refused and the boxes are put back, while an accepted
// one becomes the shown set. That set is kept in the hot-key group, and the texts and the warning
// follow it. Code that changes the controls itself has to call ApplyRules afterwards.
constexpr Modifiers InitialModifiers{Modifiers::Ctrl | Modifiers::Alt};

}  // namespace

MousePage::MousePage(wxWindow* parent) : Page(parent, _("Mouse")) {
    dontUseMouse_ = new wxCheckBox(this, wxID_ANY, _("Don't use mouse for volume adjustment"), wxDefaultPosition,
                                   wxDefaultSize, 0, wxDefaultValidator, "check");
    keys_ = new ModifiersGroup(InitialModifiers, this);
    hotKeys_ = new MouseHotKeysGroup(InitialModifiers, this);
    warning_ = new wxStaticText(this, wxID_ANY,
                                _("WARNING!\nIt is not recomended to use less than two keys for key sequence."));
    // Red, lightened where a dark theme would leave it dim.
    warning_->SetForegroundColour(ReadableOnThemeBackground(wxColour(255, 0, 0)));
    // Needs the check box and the hot-key group to exist already. Ctrl and Alt make two keys, and
    // 2 < 2 is false, so the warning starts hidden.
    ApplyWarningRule();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(dontUseMouse_, 0, wxALL | wxEXPAND, 5);
    column->Add(keys_->BoxSizer(), 0, wxALL | wxEXPAND, 5);
    column->Add(hotKeys_->BoxSizer(), 0, wxALL | wxEXPAND, 5);
    // The warning keeps its place while hidden, so the page does not jump.
    column->Add(warning_, 0, wxALL | wxEXPAND | wxRESERVE_SPACE_EVEN_IF_HIDDEN, 5);
    // What the session lets the mouse gestures do, where that is less than the page offers.
    if (const wxString note = GetMouseSessionNote(); !note.empty()) {
        auto* sessionNote = new wxStaticText(this, wxID_ANY, note, wxDefaultPosition, wxDefaultSize, 0, "sessionNote");
        sessionNote->Wrap(FromDIP(360));
        column->Add(sessionNote, 0, wxALL | wxEXPAND, 5);
    }
    column->AddStretchSpacer();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(column, 0, wxALL | wxEXPAND, 5);
    SetSizerAndFit(sizer);

    dontUseMouse_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnDontUseMouseClicked(); });
    keys_->ConnectModifiersChanged([this](Modifiers chosen) { OnModifiersChanged(chosen); });
}

// Emits nothing, so it can follow a change made by code. The shown set must be stored first,
// because SetNotUsed(false) rebuilds the texts from it.
void MousePage::ApplyRules() {
    const bool notUsed = dontUseMouse_->GetValue();
    keys_->Enable(!notUsed);
    hotKeys_->SetNotUsed(notUsed);
    ApplyWarningRule();
}

void MousePage::OnDontUseMouseClicked() {
    ApplyRules();
    EmitChanged();
}

void MousePage::OnModifiersChanged(Modifiers chosen) {
    if (!MouseKeyRules::IsAcceptable(chosen)) {
        keys_->SetModifiers(hotKeys_->GetShownModifiers());
        PlayWarningBeep();
    } else {
        // The same set again leaves the texts alone but is still announced below. A new one must
        // be stored as well as shown: ShowModifiers does not keep it, and the next refusal
        // restores the stored set.
        if (chosen != hotKeys_->GetShownModifiers()) {
            hotKeys_->SetShownModifiers(chosen);
            hotKeys_->ShowModifiers(chosen);
        }
        EmitChanged();
    }
    ApplyWarningRule();
}

void MousePage::ApplyWarningRule() {
    warning_->Show(MouseKeyRules::IsWarningShown(dontUseMouse_->GetValue(), hotKeys_->GetShownModifiers()));
}
