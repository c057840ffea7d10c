// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"

#include <wx/control.h>

// A light text control for painted dialogs: it draws only its text, one line
// per newline, so the dialog's background shows around the letters.
class TextLabel : public wxControl {
public:
    SONARI_ERROR(TextLabel, Error, Core::RuntimeError);
    SONARI_ERROR(TextLabel, CreateError, Error);
    SONARI_ERROR(TextLabel, SetTextError, Error);

    explicit TextLabel(wxWindow* parent);
    TextLabel(const wxString& text, wxWindow* parent);
    ~TextLabel() override;

    const wxString& GetText() const noexcept { return text_; }
    // Throws SetTextError when the text cannot be stored; the next layout uses the new size.
    void SetText(const wxString& text);
    void SetColor(unsigned char red, unsigned char green, unsigned char blue,
                  unsigned char alpha = wxALPHA_OPAQUE);

protected:
    wxSize DoGetBestSize() const override;

private:
    void Build();
    void OnPaint(wxPaintEvent& event);

    wxString text_;
};
