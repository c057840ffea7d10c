// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Config;
class DecVolumeCommand;
class HotKeyList;
class IncVolumeCommand;
class MouseHook;
class OnscreenDisplay;
class ShowOnscreenDisplayCommand;
class SystemTrayIcon;
class TestVolumeCommand;
class TrayIconList;
class VolumeControl;

// What applying options asks of the application beyond the objects it
// changes directly: the interface language, the start at log-on and the file.
class OptionsHost {
public:
    virtual void SetLanguage(int languageId) noexcept = 0;
    // Both raise Application::EnableAutorunError.
    virtual void EnableAutorun() = 0;
    virtual void DisableAutorun() = 0;
    // Writes the settings in force to the configuration file; raises ConfigFile::SaveError.
    virtual void SaveSettings() = 0;

protected:
    ~OptionsHost() = default;
};

// Everything the options dialog shows and applying it changes. All of it
// belongs to the application and outlives every options dialog.
struct OptionsTargets {
    OptionsHost& host;
    Config& settings;
    VolumeControl& volumeControl;
    SystemTrayIcon& trayIcon;
    TrayIconList& trayIcons;
    HotKeyList& hotKeys;
    OnscreenDisplay& onscreenDisplay;
    MouseHook& mouseHook;
    // The commands whose step or enabled flag follows the settings; the
    // display command also previews a transparency being chosen.
    IncVolumeCommand& incVolume;
    DecVolumeCommand& decVolume;
    ShowOnscreenDisplayCommand& showOnscreenDisplay;
    TestVolumeCommand& testVolume;
};
