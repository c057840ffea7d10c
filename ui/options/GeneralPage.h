// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/options/Page.h"

#include <vector>

class wxCheckBox;
class wxChoice;
class wxSlider;
class wxSpinCtrl;

// The first options page: interface language, autorun, tray icon, sound and
// on-screen display options, and the volume change step. The show-options and
// apply-options commands read and write its controls directly.
class GeneralPage : public Page {
public:
    SONARI_ERROR(GeneralPage, AppendLanguageError, Page::Error);

    using TransparencyChangedHandler = std::function<void(int)>;

    static constexpr int MaxTransparency = 75;
    static constexpr int MinVolumeChangeStep = 1;
    static constexpr int MaxVolumeChangeStep = 50;

    explicit GeneralPage(wxWindow* parent);

    // Adds a language as the last entry of the choice. Throws AppendLanguageError.
    void AppendLanguage(int id, const wxString& name);
    // Selects the entry of an appended id; an id never appended leaves the choice as it is.
    void SelectLanguage(int id);
    // The id of the selected entry; -1 while none is selected.
    int GetSelectedLanguageId() const;

    // The percentage box follows the tray-icon box, the slider the on-screen-display box.
    void ApplyEnablingRules();

    boost::signals2::connection ConnectTransparencyChanged(const TransparencyChangedHandler& handler);

    wxChoice& LanguageChoice() const { return *language_; }
    wxCheckBox& AutorunBox() const { return *autorun_; }
    wxCheckBox& DisplayTrayIconBox() const { return *displayTrayIcon_; }
    wxCheckBox& ShowPercentageBox() const { return *showPercentage_; }
    wxCheckBox& PlaySoundBox() const { return *playSound_; }
    wxCheckBox& ShowOnscreenDisplayBox() const { return *showOnscreenDisplay_; }
    wxSlider& TransparencySlider() const { return *transparency_; }
    wxSpinCtrl& VolumeChangeStepControl() const { return *volumeChangeStep_; }

private:
    void Build();

    std::vector<int> languageIds_;
    wxChoice* language_ = nullptr;
    wxCheckBox* autorun_ = nullptr;
    wxCheckBox* displayTrayIcon_ = nullptr;
    wxCheckBox* showPercentage_ = nullptr;
    wxCheckBox* playSound_ = nullptr;
    wxCheckBox* showOnscreenDisplay_ = nullptr;
    wxSlider* transparency_ = nullptr;
    int changedTransparency_ = -1;  // the slider's value at its last change
    wxSpinCtrl* volumeChangeStep_ = nullptr;
    boost::signals2::signal<void(int)> transparencyChanged_;
};
