// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/MouseHotKeysGroup.h"

#include "ui/ThemeColours.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {

// Dark blue, for the theme's light background; lightened on a dark one.
const wxColour HeadingColour(0, 64, 144);

// The button part of each row's text, in row order.
std::array<wxString, MouseHotKeysGroup::RowCount> ButtonSuffixes() {
    return {_(" + \"Mouse Wheel\""), _(" + \"Left Button\""), _(" + \"Right Button\""), _(" + \"Middle Button\"")};
}

}  // namespace

MouseHotKeysGroup::MouseHotKeysGroup(Modifiers initial, wxWindow* parent)
    : wxStaticBox(parent, wxID_ANY, _("Available Commands"), wxDefaultPosition, wxDefaultSize, 0, "groupBox"),
      shownModifiers_(initial) {
    auto makeText = [this](const wxString& text) {
        return new wxStaticText(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    };
    auto makeHeading = [&](const wxString& text) {
        // The text goes in after the font, so that it is measured in bold.
        wxStaticText* heading = makeText(wxEmptyString);
        heading->SetFont(heading->GetFont().Bold());
        heading->SetForegroundColour(ReadableOnThemeBackground(HeadingColour));
        heading->SetLabel(text);
        return heading;
    };

    auto* commands = new wxBoxSizer(wxVERTICAL);
    // Expanded: GTK draws the bold heading wider than the toolkit measures it.
    commands->Add(makeHeading(_("Command")), 0, wxALL | wxEXPAND, 5);
    for (const wxString& label : {_("Volume Up/Down:"), _("Increase Volume:"), _("Decrease Volume:"), _("Mute Sound:")}) {
        commands->Add(makeText(label), 0, wxALL, 5);
    }
    auto* hotKeys = new wxBoxSizer(wxVERTICAL);
    hotKeys->Add(makeHeading(_("Hot Key")), 0, wxALL | wxEXPAND, 5);
    for (wxStaticText*& text : hotKeyTexts_) {
        text = makeText(wxEmptyString);
        hotKeys->Add(text, 0, wxALL | wxEXPAND, 5);
    }
    ShowModifiers(shownModifiers_);

    boxSizer_ = new wxStaticBoxSizer(this, wxHORIZONTAL);
    boxSizer_->Add(commands, 0, wxALL, 5);
    boxSizer_->Add(hotKeys, 0, wxALL | wxEXPAND, 5);
}

void MouseHotKeysGroup::ShowModifiers(Modifiers modifiers) {
    const wxString keys = modifiers.ToString();
    const auto suffixes = ButtonSuffixes();
    for (std::size_t row = 0; row < RowCount; ++row) hotKeyTexts_[row]->SetLabel(keys + suffixes[row]);
}

void MouseHotKeysGroup::SetNotUsed(bool notUsed) {
    if (!notUsed) {
        ShowModifiers(shownModifiers_);
        return;
    }
    const wxString text = _("Currently Is Not Used");
    for (wxStaticText* hotKey : hotKeyTexts_) hotKey->SetLabel(text);
}

wxString MouseHotKeysGroup::GetHotKeyText(std::size_t row) const { return hotKeyTexts_.at(row)->GetLabel(); }
