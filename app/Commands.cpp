// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Commands.h"

#include "settings/Config.h"

namespace {

// Builds the complete command set, handing each command the objects and starting values it needs.
// The order of this table matters: Application connects entry `index` to the hot key SetVolume10 +
// index, so entry 2 has to be the 30 percent one.
std::array<SetVolumeCommand, SetVolumeCount> MakeSetVolumeCommands(VolumeControl& volume) {
    return {{{10, volume}, {20, volume}, {30, volume}, {40, volume}, {50, volume},
             {60, volume}, {70, volume}, {80, volume}, {90, volume}, {100, volume}}};
}

}  // namespace

// Members are built in the order the header declares them, whatever the order here. showMainMenu
// receives the whole set while later commands do not exist yet, so its constructor must not call
// into it; nextOutputDevice comes after the display command it is given.
Commands::Commands(OptionsHost& host, Config& settings, TrayIconList& trayIcons, VolumeControl& volumeControl,
                   SystemTrayIcon& trayIcon, HotKeyList& hotKeys, OnscreenDisplay& onscreenDisplay,
                   MouseHook& mouseHook)
    : updateTrayIcon(trayIcon, volumeControl, trayIcons),
      setVolume(MakeSetVolumeCommands(volumeControl)),
      incVolume(settings.general.VolumeChangeStep, volumeControl),
      decVolume(settings.general.VolumeChangeStep, volumeControl),
      smoothIncVolume(1, volumeControl),
      smoothDecVolume(1, volumeControl),
      muteSound(volumeControl),
      // The options reach the commands declared after them too; they are only used once the set is built.
      showOptions(OptionsTargets{host, settings, volumeControl, trayIcon, trayIcons, hotKeys, onscreenDisplay,
                                 mouseHook, incVolume, decVolume, showOnscreenDisplay, testVolume}),
      showMainMenu(trayIcon, volumeControl, *this),
      showHelp(hotKeys, settings, showOptions),
      showOnscreenDisplay(settings.general.ShowOnScreenDisplay, onscreenDisplay),
      testVolume(settings.general.PlaySound),
      chooseOutputDevice(volumeControl, showOnscreenDisplay),
      nextOutputDevice(volumeControl, showOnscreenDisplay, trayIcon) {}
