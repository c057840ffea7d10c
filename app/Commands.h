// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/FeedbackCommands.h"
#include "app/OptionsTargets.h"
#include "app/OutputDeviceCommands.h"
#include "app/VolumeCommands.h"
#include "app/WindowCommands.h"
#include "input/HotKeyIds.h"

#include <array>

// One set-volume command per hot key SetVolume10 … SetVolume100.
inline constexpr std::size_t SetVolumeCount = SetVolume100 - SetVolume10 + 1;

// Every long-lived command. Handlers are connected by reference, so a change
// of a command's step or enabled flag is seen by every connection. Each
// command gets only the objects it uses; all of them outlive the set.
class Commands {
public:
    // The steps and enabled flags start from `settings`.
    Commands(OptionsHost& host, Config& settings, TrayIconList& trayIcons, VolumeControl& volumeControl,
             SystemTrayIcon& trayIcon, HotKeyList& hotKeys, OnscreenDisplay& onscreenDisplay, MouseHook& mouseHook);

    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;

    UpdateTrayIconCommand updateTrayIcon;
    // Indexed by hot-key id from SetVolume10: 10 %, 20 %, … 100 %.
    std::array<SetVolumeCommand, SetVolumeCount> setVolume;
    IncVolumeCommand incVolume;
    DecVolumeCommand decVolume;
    IncVolumeCommand smoothIncVolume;
    DecVolumeCommand smoothDecVolume;
    MuteSoundCommand muteSound;
    ShowOptionsCommand showOptions;
    ShowMainMenuCommand showMainMenu;
    ShowHelpCommand showHelp;
    ShowAboutDialogCommand showAbout;
    ExitCommand exit;
    ExitWithConfirmCommand exitWithConfirm;
    ShowOnscreenDisplayCommand showOnscreenDisplay;
    TestVolumeCommand testVolume;
    ChooseOutputDeviceCommand chooseOutputDevice;
    NextOutputDeviceCommand nextOutputDevice;
};
