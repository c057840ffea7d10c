#pragma once

#include "core/Error.h"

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

    // Throws CreateError (with the page name) when the name cannot be kept.
    Page(wxWindow* parent, const wxString& name);
    ~Page() override;

    // The tab title, already translated.
    const wxString& GetPageName() const noexcept { return name_; }

    boost::signals2::connection ConnectChanged(const ChangedHandler& handler);

protected:
    void EmitChanged() { changed_(); }

    // The CreateError of this page for a failure being handled.
    CreateError MakeCreateError() const noexcept;

private:
    wxString name_;
    boost::signals2::signal<void()> changed_;
};
