// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/Page.h"

#include "core/Connect.h"

// The options dialog, the only owner of pages, reports a failure to keep the
// name as its own CreateError.
Page::Page(wxWindow* parent, const wxString& name)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel"),
      name_(name) {}

Page::~Page() = default;

boost::signals2::connection Page::ConnectChanged(const ChangedHandler& handler) {
    return Core::ConnectSignal<ConnectError>(changed_, handler, "Changed");
}
