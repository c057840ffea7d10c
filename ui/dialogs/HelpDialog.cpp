// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/HelpDialog.h"

#include "core/Connect.h"
#include "ui/Icon.h"
#include "ui/ImageLoader.h"
#include "ui/dialogs/HelpPages.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/dcclient.h>
#include <wx/html/htmlwin.h>
#include <wx/region.h>
#include <wx/translation.h>

namespace {

// Shows the help pages in an HTML view placed on a picture-shaped, borderless window. Build loads
// the pictures and creates the controls, and the constructor then cuts the window to the mask. A
// clicked link goes to OnLinkClicked, which either emits a signal, for links starting with the
// prefix below, or takes the link as a page name and shows that page.
const wxString EmitPrefix = "emit:";
const wxPoint HtmlViewPosition(31, 31);
const wxSize HtmlViewSize(578, 608);
constexpr int CloseButtonTop = 658;

}  // namespace

HelpDialog::HelpDialog(const HelpRows& rows)
    : wxDialog(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
               wxNO_BORDER | wxFRAME_SHAPED | wxFRAME_NO_TASKBAR, "dialog"),
      rows_(rows) {
    // Must come first: the shape and the client size below are taken from the mask loaded there.
    Core::WrapFailures<CreateError>([this] { Build(); });

    // White mask pixels are cut away; everything else is the window.
    SetShape(wxRegion(mask_, *wxWHITE, 0));
    SetBackgroundColour(*wxLIGHT_GREY);
    SetClientSize(mask_.GetSize());
    CentreOnScreen();
}

void HelpDialog::Build() {
    SetIcon(*Icon::Create(":/HelpIcon"));
    SetTitle(wxGetTranslation("Help - Sonari"));

    background_ = wxBitmap(ImageLoader::Load(":/HelpBg"));
    mask_ = wxBitmap(ImageLoader::Load(":/HelpMask"));

    htmlView_ = new wxHtmlWindow(this, wxID_ANY, HtmlViewPosition, HtmlViewSize, wxHW_SCROLLBAR_AUTO, "htmlWindow");
    // Needs the view created just above, as ShowPage writes to it.
    ShowPage(MakePage(HowToUsePageName));

    closeButton_ = new wxButton(this, wxID_OK, wxGetTranslation("Close"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    // Centred only now because the button's width depends on its translated label: a picture 640
    // wide and a button 80 wide give x = 280.
    closeButton_->Move((background_.GetWidth() - closeButton_->GetSize().x) / 2, CloseButtonTop);

    htmlView_->Bind(wxEVT_HTML_LINK_CLICKED, &HelpDialog::OnLinkClicked, this);
    Bind(wxEVT_ERASE_BACKGROUND, &HelpDialog::OnEraseBackground, this);
}

// The returned connection lets the caller disconnect the handler again.
boost::signals2::connection HelpDialog::ConnectOptionsLinkClicked(const OptionsLinkClickedHandler& handler) {
    return Core::ConnectSignal<ConnectError>(optionsLinkClicked_, handler, "OptionsLinkClicked");
}

wxString HelpDialog::MakePage(const wxString& name) const { return MakeHelpPage(name, rows_); }

void HelpDialog::ShowPage(const wxString& html) {
    htmlView_->SetPage(html);
    // Kept as a copy of the generated HTML, so GetShownPage returns just what was passed to the
    // view.
    shownPage_ = html;
}

// Not skipping the event keeps the view from loading the link by itself.
void HelpDialog::OnLinkClicked(wxHtmlLinkEvent& event) {
    const wxString href = event.GetLinkInfo().GetHref();
    wxString signal;
    // On a match, signal receives the text after the prefix: "emit:OptionsLinkClicked" leaves
    // "OptionsLinkClicked". Other names after the prefix do nothing and are not tried as pages.
    if (href.StartsWith(EmitPrefix, &signal)) {
        if (signal == "OptionsLinkClicked") {
            // Closed first, so the options dialog opens once the help is told to go.
            if (IsModal()) EndModal(0);
            // The handlers run inside this click event, so before ShowModal returns to its caller.
            optionsLinkClicked_();
        }
        return;
    }
    // An unknown name makes an empty page, in which case the current one stays.
    if (const wxString page = MakePage(href); !page.empty()) ShowPage(page);
}

void HelpDialog::OnEraseBackground(wxEraseEvent& event) {
    // The event may carry no device context; the picture is then drawn through one made for the
    // client area.
    if (wxDC* dc = event.GetDC()) {
        dc->DrawBitmap(background_, 0, 0, false);
    } else {
        wxClientDC client(this);
        client.DrawBitmap(background_, 0, 0, false);
    }
}
