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
    // Windows asks a program to end by closing its windows (taskkill, a
    // log-off): the tray icon's hidden window among them, which the icon
    // deletes itself. The floor ends as Sonari does, with its icon removed.
    int FilterEvent(wxEvent& event) override {
        if (event.GetEventType() != wxEVT_CLOSE_WINDOW) return Event_Skip;
        ExitMainLoop();
        return Event_Processed;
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
