// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainMenu.h"

#include "core/Connect.h"

#include <wx/intl.h>

MainMenu::MainMenu() {
    AddItem(wxID_HELP, _("Help"), helpClicked_);
    AddItem(wxID_PREFERENCES, _("Options..."), optionsClicked_);
    AddItem(wxID_ABOUT, _("About..."), aboutClicked_);
    AppendSeparator();
    AddItem(wxID_EXIT, _("Exit"), exitClicked_);
}

MainMenu::~MainMenu() = default;

void MainMenu::AddItem(int id, const wxString& label, Signal& signal) {
    Append(id, label);
    Bind(wxEVT_MENU, [&signal](wxCommandEvent&) { signal(); }, id);
}

boost::signals2::connection MainMenu::ConnectHelpClicked(const Handler& handler) {
    return Core::ConnectSignal<ConnectError>(helpClicked_, handler, "HelpClicked");
}

boost::signals2::connection MainMenu::ConnectOptionsClicked(const Handler& handler) {
    return Core::ConnectSignal<ConnectError>(optionsClicked_, handler, "OptionsClicked");
}

boost::signals2::connection MainMenu::ConnectAboutClicked(const Handler& handler) {
    return Core::ConnectSignal<ConnectError>(aboutClicked_, handler, "AboutClicked");
}

boost::signals2::connection MainMenu::ConnectExitClicked(const Handler& handler) {
    return Core::ConnectSignal<ConnectError>(exitClicked_, handler, "ExitClicked");
}
