// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/EditHotKeyDialog.h"

#include "core/ErrorInfo.h"
#include "input/HotKey.h"
#include "ui/Icon.h"
#include "ui/dialogs/TextLabel.h"
#include "ui/options/HotKeyEdit.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>

EditHotKeyDialog::EditHotKeyDialog(wxWindow* parent, const wxString& command, const KeySequence& current)
    : Dialog(parent) {
    Core::WrapFailuresOf<CreateError, std::exception>([&] { Build(command, current); }, [&](CreateError& error) {
        error << CommandInfo(Core::ErrorString(command.utf8_string())) << KeySequenceInfo(current);
    });
}

EditHotKeyDialog::~EditHotKeyDialog() = default;

void EditHotKeyDialog::Build(const wxString& command, const KeySequence& current) {
    SetIcon(*Icon::Create(":/MainIcon"));
    SetTitle(_("Edit hot key"));

    prompt_ = new TextLabel(_("Press new hot key"), this);
    // Room for the longer of its two texts, so that a refusal is never cut short.
    const int promptWidth = std::max(prompt_->GetTextExtent(_("Press new hot key")).x,
                                     prompt_->GetTextExtent(_("This hot key is used already!")).x);
    prompt_->SetMinSize(wxSize(promptWidth + 2 * prompt_->GetCharWidth(), -1));
    edit_ = new HotKeyEdit(this);
    edit_->SetMinSize(wxSize(200, -1));
    edit_->SetFocus();
    // Labelled by our catalogue: the stock labels follow the system's language.
    ok_ = AddButton(wxID_OK, _("OK"));
    AddButton(wxID_CANCEL, _("Cancel"));
    ok_->Disable();

    auto* grid = new wxFlexGridSizer(2, 3, 0, 0);
    grid->AddGrowableCol(1);
    grid->Add(new TextLabel(_("Command:"), this), 0, wxALL, 5);
    grid->AddStretchSpacer();
    grid->Add(new TextLabel("\"" + command + "\"", this), 0, wxALL, 5);
    grid->Add(new TextLabel(_("Current hot key:"), this), 0, wxALL, 5);
    grid->AddStretchSpacer();
    grid->Add(new TextLabel(current.ToString(), this), 0, wxALL, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 0, wxEXPAND);
    column->Add(prompt_, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    column->Add(edit_, 0, wxEXPAND | wxALL, 5);
    GetContentSizer()->Add(column, 1, wxEXPAND);
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);

    edit_->ConnectChanged([this](const KeySequence& sequence) { OnChanged(sequence); });
    Centre(wxBOTH);
}

void EditHotKeyDialog::OnChanged(const KeySequence& sequence) {
    // The combination this dialog already holds is not taken by someone else:
    // pressing it again, or holding it until the key repeats, keeps it.
    if (newHotKey_ && newHotKey_->GetKeySequence() == sequence) return;
    // The system's refusal is the answer to "is it used already?".
    std::shared_ptr<HotKey> hotKey;
    try {
        hotKey = std::make_shared<HotKey>(sequence);
    } catch (...) {
    }
    // The new one is registered before the previous one is released.
    newHotKey_ = hotKey;
    if (newHotKey_) {
        ok_->Enable();
        ok_->SetDefault();
        prompt_->SetText(_("Press new hot key"));
        prompt_->SetColor(0, 0, 0);
    } else {
        ok_->Disable();
        prompt_->SetText(_("This hot key is used already!"));
        prompt_->SetColor(153, 0, 0);
    }
    Layout();
    prompt_->Refresh();
}
