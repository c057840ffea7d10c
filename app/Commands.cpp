#include "app/Commands.h"

#include "app/Application.h"

namespace {

std::array<SetVolumeCommand, SetVolumeCount> MakeSetVolumeCommands(VolumeControl& volume) {
    return {{{10, volume}, {20, volume}, {30, volume}, {40, volume}, {50, volume},
             {60, volume}, {70, volume}, {80, volume}, {90, volume}, {100, volume}}};
}

}  // namespace

Commands::Commands(Application& application)
    : updateTrayIcon(*application.trayIcon, *application.volumeControl, *application.trayIcons),
      setVolume(MakeSetVolumeCommands(*application.volumeControl)),
      incVolume(application.settings.general.VolumeChangeStep, *application.volumeControl),
      decVolume(application.settings.general.VolumeChangeStep, *application.volumeControl),
      smoothIncVolume(1, *application.volumeControl),
      smoothDecVolume(1, *application.volumeControl),
      muteSound(*application.volumeControl),
      showOptions(application),
      showMainMenu(*application.trayIcon, *this),
      showHelp(application),
      showOnscreenDisplay(application.settings.general.ShowOnScreenDisplay, *application.onscreenDisplay),
      testVolume(application.settings.general.PlaySound) {}
