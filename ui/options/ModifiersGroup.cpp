// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/ModifiersGroup.h"

#include "core/Connect.h"
#include "ui/ThemeColours.h"
#include "ui/options/MouseKeyRules.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Dark blue, for the theme's light background; lightened on a dark one.
const wxColour HeadingColour(0, 64, 144);

}  // namespace

ModifiersGroup::ModifiersGroup(Modifiers initial, wxWindow* parent)
    : wxStaticBox(parent, wxID_ANY, _("Key sequence"), wxDefaultPosition, wxDefaultSize, 0, "groupBox") {
    auto makeBox = [this](const wxString& label) {
        return new wxCheckBox(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
    };
    // Key names are not translated: they are printed on the keys.
    shift_ = makeBox("Shift");
    control_ = makeBox("Control");
    win_ = makeBox("Win");
    alt_ = makeBox("Alt");
    mouseButtons_ = makeBox(_("Left or Right Mouse Button"));
    SetModifiers(initial);

    // The text goes in after the font, so that it is measured in bold.
    auto* orLabel = new wxStaticText(this, wxID_ANY, wxEmptyString);
    orLabel->SetFont(orLabel->GetFont().Bold());
    orLabel->SetForegroundColour(ReadableOnThemeBackground(HeadingColour));
    orLabel->SetLabel(_("or"));

    boxSizer_ = new wxStaticBoxSizer(this, wxVERTICAL);
    auto* keyRow = new wxBoxSizer(wxHORIZONTAL);
    for (wxCheckBox* box : {control_, win_, alt_, shift_}) keyRow->Add(box, 0, wxALL, 5);
    keyRow->AddStretchSpacer();
    boxSizer_->Add(keyRow);
    // Expanded: GTK draws the bold text wider than the toolkit measures it
    // ("oder" lost its last letter).
    boxSizer_->Add(orLabel, 0, wxEXPAND);
    boxSizer_->Add(mouseButtons_, 0, wxALL, 5);

    for (wxCheckBox* box : {shift_, control_, win_, alt_, mouseButtons_}) {
        box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { modifiersChanged_(GetModifiers()); });
    }
}

void ModifiersGroup::SetModifiers(Modifiers modifiers) {
    shift_->SetValue(modifiers.Has(Modifiers::Shift));
    control_->SetValue(modifiers.Has(Modifiers::Ctrl));
    win_->SetValue(modifiers.Has(Modifiers::Win));
    alt_->SetValue(modifiers.Has(Modifiers::Alt));
}

Modifiers ModifiersGroup::GetModifiers() const {
    return MouseKeyRules::FromKeyBoxes(control_->GetValue(), win_->GetValue(), alt_->GetValue(), shift_->GetValue());
}

bool ModifiersGroup::Enable(bool enable) {
    const bool changed = wxStaticBox::Enable(enable);
    for (wxCheckBox* box : {shift_, control_, win_, alt_, mouseButtons_}) box->Enable(enable);
    return changed;
}

boost::signals2::connection ModifiersGroup::ConnectModifiersChanged(const ModifiersChangedHandler& handler) {
    return Core::ConnectSignal<ConnectError>(modifiersChanged_, handler, "ModifiersChanged");
}
