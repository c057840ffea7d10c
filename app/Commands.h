#pragma once

#include "app/FeedbackCommands.h"
#include "app/VolumeCommands.h"
#include "app/WindowCommands.h"

class Application;

// Every long-lived command. Handlers are connected by reference, so a change
// of a command's step or enabled flag is seen by every connection.
class Commands {
public:
    explicit Commands(Application& application);

    Commands(const Commands&) = delete;
    Commands& operator=(const Commands&) = delete;

    UpdateTrayIconCommand updateTrayIcon;
    SetVolumeCommand<10> setVolume10;
    SetVolumeCommand<20> setVolume20;
    SetVolumeCommand<30> setVolume30;
    SetVolumeCommand<40> setVolume40;
    SetVolumeCommand<50> setVolume50;
    SetVolumeCommand<60> setVolume60;
    SetVolumeCommand<70> setVolume70;
    SetVolumeCommand<80> setVolume80;
    SetVolumeCommand<90> setVolume90;
    SetVolumeCommand<100> setVolume100;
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
};
