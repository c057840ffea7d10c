// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/RemoteRequest.h"
#include "app/OptionsTargets.h"
#include "core/Error.h"
#include "settings/Config.h"
#include "settings/ConfigFile.h"
#include "settings/InterfaceLanguage.h"

#include <memory>
#include <vector>

class Commands;
class DesktopShortcuts;
class HotKeyList;
class MouseHook;
class OnscreenDisplay;
class SystemTrayIcon;
class TrayIconList;
class VolumeControl;

// The central object: owns the settings and every long-lived object of the
// program and connects them to the commands. Any failure while it is built,
// after the interface language is set up, becomes Application::CreateError.
// The commands get the objects they use when the command set is built; what
// applying options needs of the application itself is OptionsHost.
class Application final : public OptionsHost {
public:
    SONARI_ERROR(Application, Error, Core::RuntimeError);
    SONARI_ERROR(Application, CreateError, Error);
    SONARI_ERROR(Application, EnableAutorunError, Error);

    Application();
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Makes the language with this code the interface language; never fails.
    void SetLanguage(int languageId) noexcept override;
    // Registers or removes the start at log-on; both raise EnableAutorunError.
    void EnableAutorun() override;
    void DisableAutorun() override;
    void SaveSettings() override;

    // The command set, through which tests drive a real application.
    Commands& GetCommands() noexcept;
    // Does what another start of the program asked for, as its hot key or menu
    // item would; Quit is the caller's to handle.
    void Perform(const RemoteRequest& request);

private:
    void Construct();
    void CreateObjects();
    void ConnectSignals();
    void RunStartUpActions();
    void WarnOfUnboundShortcuts(const std::vector<HotKeyIds>& unbound);

    InterfaceLanguage locale;
    // Destroyed in reverse order: the display first, the settings last.
    Config settings;
    ConfigFile configFile;
    std::shared_ptr<TrayIconList> trayIcons;
    std::shared_ptr<VolumeControl> volumeControl;
    std::shared_ptr<SystemTrayIcon> trayIcon;
    std::shared_ptr<HotKeyList> hotKeys;
    // After the hot keys, whose commands its presses run.
    std::unique_ptr<DesktopShortcuts> desktopShortcuts;
    std::array<KeySequence, HotKeyCount> desktopShortcutKeys;  // what the desktop was last asked for
    std::shared_ptr<Commands> commands;
    std::unique_ptr<OnscreenDisplay> onscreenDisplay;
    MouseHook* mouseHook = nullptr;
    bool warningOfUnbound = false;
    // Work posted for later finds the application gone through this.
    std::shared_ptr<int> lifetime = std::make_shared<int>();
};
