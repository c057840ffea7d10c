// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "core/ErrorInfo.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <wx/panel.h>

#include <functional>

// One tab of the options dialog: a passive view that keeps the rules between
// its own controls and announces every user change with "Changed".
class Page : public wxPanel {
public:
    SONARI_ERROR(Page, Error, Core::RuntimeError);
    SONARI_ERROR(Page, CreateError, Error);
    SONARI_ERROR(Page, ConnectError, ::ConnectError);

    using ChangedHandler = std::function<void()>;

    Page(wxWindow* parent, const wxString& name);
    ~Page() override;

    // The tab title, already translated.
    const wxString& GetPageName() const noexcept { return name_; }

    boost::signals2::connection ConnectChanged(const ChangedHandler& handler);

protected:
    void EmitChanged() { changed_(); }

    // Runs a page's building; a failure of one of `Kinds` leaves as this page's
    // CreateError naming the page.
    template <class... Kinds, class Build>
    void WrapBuildFailures(Build&& build) {
        Core::WrapFailuresOf<CreateError, Kinds...>(std::forward<Build>(build), [this](CreateError& error) {
            error << PageNameInfo(Core::ErrorString(name_.utf8_string()));
        });
    }

private:
    wxString name_;
    boost::signals2::signal<void()> changed_;
};
