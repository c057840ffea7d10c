// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/GeneralPage.h"

#include "core/Connect.h"
#include "ui/options/AutorunLabel.h"
#include "core/ErrorInfo.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <new>

// Builds the page's controls and reports what the user does with them. The constructor runs Build
// inside WrapBuildFailures, so a std::bad_alloc met while building goes through that wrapper. User
// events end in EmitChanged, while the positions of a slider drag go out through
// transparencyChanged_ as well. The language choice and languageIds_ are parallel lists: entry n
// of one belongs to entry n of the other, and appending, selecting and reading a language all rely
// on that.
GeneralPage::GeneralPage(wxWindow* parent) : Page(parent, _("General")) {
    WrapBuildFailures<std::bad_alloc>([this] { Build(); });
}

// The page is the parent of every control and deletes them with itself, so the member pointers own
// nothing and need no delete.
void GeneralPage::Build() {
    // Created in tab order; the labels and boxes after the step control take no focus.
    auto* languageBox = new wxStaticBox(this, wxID_ANY, _("Interface language"), wxDefaultPosition, wxDefaultSize, 0,
                                        "groupBox");
    // Style 0 leaves the entries unsorted, so an appended name lands at the end, at the same index
    // as its id in languageIds_.
    language_ = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator,
                             "choice");
    auto makeBox = [this](const wxString& label) {
        return new wxCheckBox(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "check");
    };
    autorun_ = makeBox(GetAutorunLabel());
    displayTrayIcon_ = makeBox(_("Display system tray icon"));
    showPercentage_ = makeBox(_("Show percentage on the system tray icon"));
    playSound_ = makeBox(_("Play sound when volume is changed"));
    showOnscreenDisplay_ = makeBox(_("Show On-Screen display when volume is changed"));
    transparency_ = new wxSlider(this, wxID_ANY, 0, 0, MaxTransparency, wxDefaultPosition, wxDefaultSize,
                                 wxSL_HORIZONTAL | wxSL_AUTOTICKS | wxSL_LABELS, wxDefaultValidator, "slider");
    transparency_->SetTickFreq(5);
    volumeChangeStep_ = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                       wxSP_ARROW_KEYS, 0, 100, 0, "wxSpinCtrl");
    // Narrows the 0 to 100 given to the constructor, so that a step of 0 cannot be entered.
    volumeChangeStep_->SetRange(MinVolumeChangeStep, MaxVolumeChangeStep);
    auto* languageLabel = new wxStaticText(this, wxID_ANY, _("Language:"));
    auto* transparencyBox = new wxStaticBox(this, wxID_ANY, _("On-Screen display transparency (%)"),
                                            wxDefaultPosition, wxDefaultSize, 0, "groupBox");
    auto* stepLabel = new wxStaticText(this, wxID_ANY, _("Volume change step (%):"));

    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* languageRow = new wxStaticBoxSizer(languageBox, wxHORIZONTAL);
    languageRow->Add(languageLabel, 0, wxALL, 5);
    languageRow->Add(language_, 0, wxALL | wxEXPAND, 5);
    column->Add(languageRow, 0, wxALL | wxEXPAND, 5);
    column->Add(autorun_, 0, wxALL, 5);
    column->Add(displayTrayIcon_, 0, wxALL, 5);
    // The deeper left indent shows that this box depends on the tray-icon box above it.
    column->Add(showPercentage_, 0, wxLEFT, 20);
    column->Add(playSound_, 0, wxALL, 5);
    column->Add(showOnscreenDisplay_, 0, wxALL, 5);
    auto* sliderBox = new wxStaticBoxSizer(transparencyBox, wxVERTICAL);
    sliderBox->Add(transparency_, 0, wxALL | wxEXPAND, 5);
    column->Add(sliderBox, 0, wxALL | wxEXPAND, 5);
    auto* stepRow = new wxBoxSizer(wxHORIZONTAL);
    stepRow->Add(stepLabel, 0, wxALL, 5);
    stepRow->Add(volumeChangeStep_, 0, wxALL | wxEXPAND, 5);
    column->Add(stepRow, 0, wxALL | wxEXPAND, 5);
    column->AddStretchSpacer();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(column, 0, wxALL | wxEXPAND, 5);
    SetSizerAndFit(sizer);

    // These events come from the user only: setting a control's value from code does not send
    // them, so filling the page does not count as a change.
    language_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { EmitChanged(); });
    for (wxCheckBox* box : {autorun_, showPercentage_, playSound_}) {
        box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { EmitChanged(); });
    }
    // These two boxes govern other controls. The rules run before EmitChanged, so its handlers
    // find the dependent controls already enabled or disabled.
    for (wxCheckBox* box : {displayTrayIcon_, showOnscreenDisplay_}) {
        box->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
            ApplyEnablingRules();
            EmitChanged();
        });
    }
    // Reports each position while the thumb is being dragged, without marking the page as changed;
    // that waits for the end of the move.
    transparency_->Bind(wxEVT_SCROLL_THUMBTRACK,
                        [this](wxScrollEvent& event) { transparencyChanged_(event.GetPosition()); });
    // Windows ends a drag with two of these, for one change.
    transparency_->Bind(wxEVT_SCROLL_CHANGED, [this](wxScrollEvent&) {
        // The field starts at -1, outside the slider's range, so the first change always passes. A
        // drag ending at 30 stores 30 and emits; the second event finds 30 again and returns.
        if (transparency_->GetValue() == changedTransparency_) return;
        changedTransparency_ = transparency_->GetValue();
        EmitChanged();
    });
    volumeChangeStep_->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { EmitChanged(); });
}

void GeneralPage::AppendLanguage(int id, const wxString& name) {
    Core::WrapFailuresOf<AppendLanguageError, std::exception>(
        [&] {
            // Room first, so that the id list and the choice never disagree.
            languageIds_.reserve(languageIds_.size() + 1);
            language_->Append(name);
            // Cannot throw, as the room is already reserved; if Append fails, no id has been added
            // either.
            languageIds_.push_back(id);
        },
        [&](AppendLanguageError& error) {
            error << LanguageIdInfo(id) << LanguageNameInfo(Core::ErrorString(name.utf8_string()));
        });
}

// With ids 9, 7 and 25 appended, selecting 7 gives index 1. Of duplicate ids the first is
// selected.
void GeneralPage::SelectLanguage(int id) {
    const auto found = std::find(languageIds_.begin(), languageIds_.end(), id);
    if (found != languageIds_.end()) language_->SetSelection(static_cast<int>(found - languageIds_.begin()));
}

int GeneralPage::GetSelectedLanguageId() const {
    const int selection = language_->GetSelection();
    // No selection is a negative index, so the sign is tested before the cast to an unsigned type.
    if (selection < 0 || static_cast<std::size_t>(selection) >= languageIds_.size()) return -1;
    return languageIds_[selection];
}

// Disabled controls keep their values. Code that sets the two governing boxes must call this
// itself, since their events do not fire then.
void GeneralPage::ApplyEnablingRules() {
    showPercentage_->Enable(displayTrayIcon_->GetValue());
    transparency_->Enable(showOnscreenDisplay_->GetValue());
}

boost::signals2::connection GeneralPage::ConnectTransparencyChanged(const TransparencyChangedHandler& handler) {
    return Core::ConnectSignal<Page::ConnectError>(transparencyChanged_, handler, "TransparencyChanged");
}
