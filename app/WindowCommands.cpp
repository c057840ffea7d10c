// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowCommands.h"

#include "app/Commands.h"
#include "app/OptionsCommands.h"
#include "app/ProductInfo.h"
#include "input/DesktopShortcuts.h"
#include "input/HotKey.h"
#include "input/HotKeyList.h"
#include "settings/Config.h"
#include "ui/ImageLoader.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/HelpDialog.h"
#include "ui/dialogs/HelpRows.h"
#include "ui/dialogs/QuitQuestion.h"
#include "ui/options/HotKeysPage.h"
#include "ui/options/OptionsDialog.h"
#include "ui/MainMenu.h"
#include "ui/ReportError.h"
#include "ui/SystemTrayIcon.h"

#include <wx/app.h>
#include <wx/translation.h>

#include <functional>
#include <memory>

namespace {

// Sets a flag for as long as it lives: cleared however the command ends.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
};

}  // namespace

void ShowMainMenuCommand::operator()() const {
    auto menu = std::make_shared<MainMenu>(ListOutputDevices(volumeControl));
    try {
        menu->ConnectHelpClicked(std::ref(commands.showHelp));
        menu->ConnectOptionsClicked([this] { commands.showOptions(0); });
        menu->ConnectAboutClicked(std::ref(commands.showAbout));
        menu->ConnectExitClicked(std::ref(commands.exit));
        menu->ConnectOutputDeviceChosen(std::cref(commands.chooseOutputDevice));
    } catch (const MainMenu::ConnectError& error) {
        ReportError(wxGetTranslation("Can't show main menu."), Core::GetDetails(error));
        return;
    }
    // A popped-up menu returns when it closes, the chosen item's command run;
    // a desktop that draws the menu itself keeps it until it asks for the next.
    trayIcon.ShowMenu(std::move(menu));
}

void ExitCommand::operator()() const { wxTheApp->ExitMainLoop(); }

void ExitWithConfirmCommand::operator()() {
    if (asking) return;
    const FlagGuard guard(asking);
    if (AskToQuit()) ExitCommand()();
}

void ShowOptionsCommand::operator()(int page) {
    if (shown) return;
    const FlagGuard guard(shown);
    try {
        OptionsDialog dialog;
        const ApplyOptionsCommand apply(targets, dialog);
        dialog.ConnectOkClicked(std::cref(apply));
        dialog.ConnectApplyClicked(std::cref(apply));
        FillOptionsDialog(targets, dialog);
        const RestoreDefaultHotKeysCommand restore(targets.hotKeys, dialog.HotKeys());
        const EditHotKeyCommand edit(dialog.HotKeys());
        dialog.HotKeys().ConnectResetClicked(std::cref(restore));
        dialog.HotKeys().ConnectEditClicked(std::cref(edit));
        dialog.Execute(page);
    } catch (const std::exception&) {
        // The language folder is read from the file system, whose errors are not ours.
        ReportError(wxGetTranslation("Can't show Options Dialog."), Core::GetCurrentExceptionDetails());
    }
}

void ShowHelpCommand::operator()() const {
    // The rows show the keys the desktop bound where it binds them, else the
    // hot keys in force, or the configured ones where none is registered.
    std::array<wxString, HotKeyCount> keys;
    for (std::size_t id = 0; id < HotKeyCount; ++id) {
        const auto hotKey = hotKeys.GetHotKey(static_cast<HotKeyIds>(id));
        keys[id] = (hotKey ? hotKey->GetKeySequence() : settings.hotKeys.keys[id]).ToString();
    }
    if (DesktopShortcuts::AnyInUse()) {
        const auto bound = DesktopKeyTexts(DesktopShortcuts::BoundTriggers(), settings.hotKeys.keys);
        for (std::size_t id = 0; id < HotKeyCount; ++id)
            if (!bound[id].empty()) keys[id] = bound[id];
    }
    HelpDialog dialog(MakeHelpRows(keys, settings.mouse.Modifiers));
    dialog.ConnectOptionsLinkClicked([this] { showOptions(1); });
    dialog.ShowModal();
}

void ShowAboutDialogCommand::operator()() const {
    try {
        AboutDialog about(wxBitmap(ImageLoader::Load(":/Logo")), ProductName,
                          MakeVersionText(VersionMajor, VersionMinor, VersionBuild),
                          wxGetTranslation(AboutNoticeLine), wxGetTranslation(AboutAddressLine));
        about.ShowModal();
    } catch (const std::exception&) {
        ReportError(wxGetTranslation("Can't show About Dialog"), Core::GetCurrentExceptionDetails());
    }
}
