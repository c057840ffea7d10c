// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/OutputDevice.h"

#include <string>
#include <vector>

class ShowOnscreenDisplayCommand;
class SystemTrayIcon;
class VolumeControl;

// The commands that choose the output Sonari controls. Each makes an output
// the sound system's default, as the system's own sound settings would; the
// tray and the test sound then follow the report of its level like any change
// of the default. The on-screen display shows the new output's level even when
// it equals the old one's, as the user's confirmation.

// The outputs for the tray menu; none when they cannot be read (the failure
// is logged: the menu shows "No output device" rather than an error).
std::vector<OutputDevice> ListOutputDevices(VolumeControl& volumeControl);

// An output chosen in the tray menu.
class ChooseOutputDeviceCommand {
public:
    ChooseOutputDeviceCommand(VolumeControl& volumeControl, ShowOnscreenDisplayCommand& showOnscreenDisplay)
        : volumeControl(volumeControl), showOnscreenDisplay(showOnscreenDisplay) {}

    void operator()(const std::string& id) const;

    VolumeControl& volumeControl;
    ShowOnscreenDisplayCommand& showOnscreenDisplay;
};

// The next output in the sound system's order after the default, wrapping
// round; a notice names it, since the key gives no other sign of which one it is.
class NextOutputDeviceCommand {
public:
    NextOutputDeviceCommand(VolumeControl& volumeControl, ShowOnscreenDisplayCommand& showOnscreenDisplay,
                            SystemTrayIcon& trayIcon)
        : volumeControl(volumeControl), showOnscreenDisplay(showOnscreenDisplay), trayIcon(trayIcon) {}

    void operator()() const;

    VolumeControl& volumeControl;
    ShowOnscreenDisplayCommand& showOnscreenDisplay;
    SystemTrayIcon& trayIcon;
};
