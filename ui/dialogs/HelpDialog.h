// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "ui/dialogs/HelpRows.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>
#include <wx/bitmap.h>
#include <wx/dialog.h>

#include <functional>

class wxButton;
class wxHtmlLinkEvent;
class wxHtmlWindow;

// The help window: a borderless window in the shape of its background picture
// with an HTML view showing the guide or the hot-key table. Links switch the
// pages; the "Options" link closes the window and then emits
// "OptionsLinkClicked".
class HelpDialog : public wxDialog {
public:
    SONARI_ERROR(HelpDialog, Error, Core::RuntimeError);
    SONARI_ERROR(HelpDialog, CreateError, Error);
    SONARI_ERROR(HelpDialog, ConnectError, ::ConnectError);

    using OptionsLinkClickedHandler = std::function<void()>;

    // `rows` fill the hot-key table (see MakeHelpRows). Throws CreateError.
    explicit HelpDialog(const HelpRows& rows);

    boost::signals2::connection ConnectOptionsLinkClicked(const OptionsLinkClickedHandler& handler);

    // The HTML of "howToUsePage" or "hotKeysPage"; "" for any other name.
    wxString MakePage(const wxString& name) const;

    // What the HTML view shows now, as generated.
    const wxString& GetShownPage() const noexcept { return shownPage_; }
    wxHtmlWindow* GetHtmlView() const noexcept { return htmlView_; }
    wxButton* GetCloseButton() const noexcept { return closeButton_; }

private:
    void Build();
    void ShowPage(const wxString& html);
    void OnLinkClicked(wxHtmlLinkEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    HelpRows rows_;
    wxBitmap background_;
    wxBitmap mask_;
    wxHtmlWindow* htmlView_ = nullptr;
    wxButton* closeButton_ = nullptr;
    wxString shownPage_;
    boost::signals2::signal<void()> optionsLinkClicked_;
};
