// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/OutputDevice.h"
#include "core/Error.h"

#include <boost/signals2/signal.hpp>
#include <wx/menu.h>

#include <functional>
#include <string>
#include <vector>

// The tray icon's context menu: Help, Options..., About..., the "Output
// device" submenu and Exit. Choosing an item emits its signal; the menu is
// built anew for every showing, so its labels follow the current interface
// language and its outputs are those the sound system offers now.
class MainMenu : public wxMenu {
public:
    SONARI_ERROR(MainMenu, ConnectError, ::ConnectError);

    using Handler = std::function<void()>;
    using OutputHandler = std::function<void(const std::string& id)>;

    // One radio item per output, the default checked; a disabled "No output
    // device" when there is none.
    explicit MainMenu(const std::vector<OutputDevice>& outputs = {});
    ~MainMenu() override;

    boost::signals2::connection ConnectHelpClicked(const Handler& handler);
    boost::signals2::connection ConnectOptionsClicked(const Handler& handler);
    boost::signals2::connection ConnectAboutClicked(const Handler& handler);
    boost::signals2::connection ConnectExitClicked(const Handler& handler);
    // An output was chosen; the handler gets its id.
    boost::signals2::connection ConnectOutputDeviceChosen(const OutputHandler& handler);

    // The submenu's toolkit ids: the first output's, and the one shown when there is none.
    static constexpr int FirstOutputDeviceId = wxID_HIGHEST + 100;
    static constexpr int NoOutputDeviceId = FirstOutputDeviceId - 1;

private:
    using Signal = boost::signals2::signal<void()>;

    void AddItem(int id, const wxString& label, Signal& signal);
    void AddOutputDevices(const std::vector<OutputDevice>& outputs);

    Signal helpClicked_;
    Signal optionsClicked_;
    Signal aboutClicked_;
    Signal exitClicked_;
    boost::signals2::signal<void(const std::string&)> outputDeviceChosen_;
};
