#include "ui/options/Page.h"

#include "core/Connect.h"
#include "core/ErrorInfo.h"

Page::Page(wxWindow* parent, const wxString& name)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel") {
    try {
        name_ = name;
    } catch (const std::exception&) {
        CreateError error;
        Core::SetCauseFromStdException(error);
        error << PageNameInfo(Core::ErrorString(name.utf8_string()));
        throw error;
    }
}

Page::~Page() = default;

boost::signals2::connection Page::ConnectChanged(const ChangedHandler& handler) {
    return Core::ConnectSignal<ConnectError>(changed_, handler, "Changed");
}

Page::CreateError Page::MakeCreateError() const noexcept {
    CreateError error;
    Core::SetCauseFromCurrentException(error);
    try {
        error << PageNameInfo(Core::ErrorString(name_.utf8_string()));
    } catch (...) {
    }
    return error;
}
