// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ErrorString.h"

#include <wx/dialog.h>

class wxButton;
class wxStaticText;
class wxTextCtrl;

// The one dialog that shows a failure: a message beside the error icon and,
// when the failure carries details, an expandable box with them.
class ErrorDialog : public wxDialog {
public:
    ErrorDialog(const Core::ErrorString& message, const Core::ErrorString& details);

    bool AreDetailsShown() const { return detailsShown_; }
    wxString GetMessage() const;
    // Shows or hides the details, as a click on the toggle button does.
    void ToggleDetails();

private:
    void Fit();

    bool detailsShown_ = false;
    wxStaticText* messageText_ = nullptr;
    wxStaticText* detailsCaption_ = nullptr;
    wxTextCtrl* detailsBox_ = nullptr;
    wxButton* toggleButton_ = nullptr;
};

// Builds an ErrorDialog, runs it modally and destroys it; swallows every failure.
void ShowErrorDialog(const Core::ErrorString& message, const Core::ErrorString& details) noexcept;
