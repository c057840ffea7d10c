// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"

#include <boost/signals2/signal.hpp>
#include <wx/menu.h>

#include <functional>

// The tray icon's context menu: Help, Options..., About..., Exit. Choosing an
// item emits its signal; the menu is built anew for every showing, so its
// labels follow the current interface language.
class MainMenu : public wxMenu {
public:
    SONARI_ERROR(MainMenu, ConnectError, ::ConnectError);

    using Handler = std::function<void()>;

    MainMenu();
    ~MainMenu() override;

    boost::signals2::connection ConnectHelpClicked(const Handler& handler);
    boost::signals2::connection ConnectOptionsClicked(const Handler& handler);
    boost::signals2::connection ConnectAboutClicked(const Handler& handler);
    boost::signals2::connection ConnectExitClicked(const Handler& handler);

private:
    using Signal = boost::signals2::signal<void()>;

    void AddItem(int id, const wxString& label, Signal& signal);

    Signal helpClicked_;
    Signal optionsClicked_;
    Signal aboutClicked_;
    Signal exitClicked_;
};
