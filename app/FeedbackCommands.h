// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/string.h>

#include <cstdint>

class OnscreenDisplay;
class SystemTrayIcon;
class TrayIconList;
class VolumeControl;

// The commands that follow every reported change of the level or the mute
// state, whoever made it: the tray picture, the on-screen display and the
// test sound.

class UpdateTrayIconCommand {
public:
    // The failure message is translated here and kept, also after a language change.
    UpdateTrayIconCommand(SystemTrayIcon& trayIcon, VolumeControl& volumeControl, TrayIconList& trayIcons);

    void operator()(unsigned level) const;  // a level change keeps the muted picture while muted
    void operator()(bool muted) const;

    SystemTrayIcon& trayIcon;
    VolumeControl& volumeControl;
    TrayIconList& trayIcons;
    wxString errorMessage;
};

class ShowOnscreenDisplayCommand {
public:
    ShowOnscreenDisplayCommand(bool enabled, OnscreenDisplay& onscreenDisplay)
        : enabled(enabled), onscreenDisplay(onscreenDisplay) {}

    void operator()(unsigned level) const;
    void operator()(bool muted) const;
    // Shows the display at a transparency being chosen, then restores the one in force.
    void operator()(std::uint8_t transparency) const;

    bool enabled;
    OnscreenDisplay& onscreenDisplay;
};

class TestVolumeCommand {
public:
    explicit TestVolumeCommand(bool enabled) : enabled(enabled) {}

    void operator()(unsigned level) const;
    void operator()(bool muted) const;  // plays only on unmuting

    bool enabled;
};
