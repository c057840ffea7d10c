// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/OptionsDialog.h"

#include "core/Connect.h"
#include "ui/Icon.h"
#include "ui/options/GeneralPage.h"
#include "ui/options/HotKeysPage.h"
#include "ui/options/MousePage.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include <new>

// Hosts the three pages in a notebook and turns their Changed signals into the state of the Apply
// button. OK and Apply only emit their signals: the connected handlers do the work, and their
// combined answer decides whether the dialog closes or counts as clean again. Handlers have to be
// connected and pages filled before Execute, which blocks until the dialog is closed. Each run
// starts from a reset changed state, so one dialog can be run repeatedly.
OptionsDialog::OptionsDialog()
    : wxDialog(nullptr, wxID_ANY, _("Sonari - Options"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "dialog") {
    SetIcon(*Icon::Create(":/MainIcon"));
    Core::WrapFailuresOf<CreateError, Page::CreateError, std::bad_alloc>([this] { Build(); });
    Centre(wxBOTH);
}

OptionsDialog::~OptionsDialog() = default;

void OptionsDialog::Build() {
    notebook_ = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook");
    notebook_->SetFocus();
    general_ = new GeneralPage(notebook_);
    hotKeys_ = new HotKeysPage(notebook_);
    mouse_ = new MousePage(notebook_);
    // The order must match PageIndex, because Execute passes its index straight to SetSelection: 2
    // has to open the mouse page.
    for (Page* page : std::initializer_list<Page*>{general_, hotKeys_, mouse_}) {
        notebook_->AddPage(page, page->GetPageName(), false);
        page->ConnectChanged([this] { OnPageChanged(); });
    }

    ok_ = new wxButton(this, wxID_OK, _("OK"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    ok_->SetDefault();
    apply_ = new wxButton(this, wxID_APPLY, _("Apply"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                          "button");
    apply_->Disable();
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(notebook_, 0, wxALL | wxEXPAND, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    for (wxButton* button : {ok_, apply_, cancel}) buttons->Add(button, 0, wxALL, 5);
    column->Add(buttons, 0, wxALL | wxEXPAND, 5);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(column, 0, wxALL, 5);
    SetSizerAndFit(sizer);

    // Cancel and the close box keep the toolkit's handling: the run ends with
    // wxID_CANCEL and nothing is emitted.
    ok_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); });
    apply_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnApply(); });
}

boost::signals2::connection OptionsDialog::ConnectOkClicked(const ClickedHandler& handler) {
    return Core::ConnectSignal<ConnectError>(okClicked_, handler, "OkClicked");
}

boost::signals2::connection OptionsDialog::ConnectApplyClicked(const ClickedHandler& handler) {
    return Core::ConnectSignal<ConnectError>(applyClicked_, handler, "ApplyClicked");
}

void OptionsDialog::Execute(int page) {
    Core::WrapFailures<ExecuteError>([&] {
        notebook_->SetSelection(page);
        // Drops any change recorded before the run, such as one announced while the pages were
        // being filled.
        changed_ = false;
        apply_->Disable();
        ShowModal();
    });
}

void OptionsDialog::OnPageChanged() {
    // Apply is already enabled after the first change and stays so until an apply succeeds or a
    // new run starts.
    if (changed_) return;
    changed_ = true;
    apply_->Enable();
}

void OptionsDialog::OnOk() {
    // A false answer leaves the dialog open with the user's entries in place. With no handler
    // connected AllOk gets an empty range and returns true, so the dialog closes.
    if (okClicked_()) EndModal(wxID_OK);
}

void OptionsDialog::OnApply() {
    // After a failure the changes still count as unapplied, and Apply stays enabled for another
    // try.
    if (!applyClicked_()) return;
    changed_ = false;
    apply_->Disable();
}
