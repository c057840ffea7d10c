// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MainMenu.h"

#include "core/Connect.h"

#include <wx/intl.h>

namespace {

// A device's name is shown as it is: '&' would otherwise mark a mnemonic.
wxString PlainLabel(const std::string& name) {
    wxString label = wxString::FromUTF8(name);
    // Doubled, the character is drawn once: "A&B" becomes "A&&B" and shows as "A&B".
    label.Replace("&", "&&");
    return label;
}

}  // namespace

MainMenu::MainMenu(const std::vector<OutputDevice>& outputs) {
    AddItem(wxID_HELP, _("Help"), helpClicked_);
    AddItem(wxID_PREFERENCES, _("Options..."), optionsClicked_);
    AddItem(wxID_ABOUT, _("About..."), aboutClicked_);
    AppendSeparator();
    AddOutputDevices(outputs);
    AppendSeparator();
    AddItem(wxID_EXIT, _("Exit"), exitClicked_);
}

MainMenu::~MainMenu() = default;

// The bound handler keeps a reference to the signal, so the signal must live as long as the
// binding; the constructor passes members of this menu.
void MainMenu::AddItem(int id, const wxString& label, Signal& signal) {
    Append(id, label);
    Bind(wxEVT_MENU, [&signal](wxCommandEvent&) { signal(); }, id);
}

void MainMenu::AddOutputDevices(const std::vector<OutputDevice>& outputs) {
    auto* submenu = new wxMenu;
    if (outputs.empty()) {
        // Its id lies one below FirstOutputDeviceId, so it cannot coincide with an output's.
        submenu->Append(NoOutputDeviceId, _("No output device"))->Enable(false);
    }
    for (std::size_t index = 0; index < outputs.size(); ++index) {
        // Ids follow the list's order: index 2 gets FirstOutputDeviceId + 2.
        const int id = FirstOutputDeviceId + static_cast<int>(index);
        // Adjacent radio items form one group, so checking the default output unchecks the others.
        wxMenuItem* item = submenu->AppendRadioItem(id, PlainLabel(outputs[index].name));
        if (outputs[index].isDefault) item->Check();
        // The id is copied: the list may change before the choice is handled.
        submenu->Bind(wxEVT_MENU, [this, device = outputs[index].id](wxCommandEvent&) { outputDeviceChosen_(device); }, id);
    }
    // From here the parent menu owns the submenu and deletes it, hence the plain new above.
    AppendSubMenu(submenu, _("Output device"));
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

// Handlers receive the device id captured in AddOutputDevices, not the toolkit's menu id.
boost::signals2::connection MainMenu::ConnectOutputDeviceChosen(const OutputHandler& handler) {
    return Core::ConnectSignal<ConnectError>(outputDeviceChosen_, handler, "OutputDeviceChosen");
}
