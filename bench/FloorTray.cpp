// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up time and memory: a wxWidgets program that shows one
// tray icon and nothing else.
#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/taskbar.h>

class FloorTray : public wxApp {
public:
    bool OnInit() override {
        icon_ = new wxTaskBarIcon();
        icon_->SetIcon(wxArtProvider::GetIcon(wxART_INFORMATION, wxART_OTHER, wxSize(16, 16)), "floor");
        return true;
    }
    int OnExit() override {
        icon_->RemoveIcon();
        delete icon_;
        return wxApp::OnExit();
    }

private:
    wxTaskBarIcon* icon_ = nullptr;
};

wxIMPLEMENT_APP(FloorTray);
