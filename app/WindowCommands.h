// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/OptionsTargets.h"

class Commands;
struct Config;
class HotKeyList;
class SystemTrayIcon;
class VolumeControl;

// The commands that open windows or end the program.

// One options dialog at a time: a second request while it is open does nothing.
class ShowOptionsCommand {
public:
    explicit ShowOptionsCommand(const OptionsTargets& targets) : targets(targets) {}

    void operator()() { (*this)(0); }
    void operator()(int page);  // 0 General, 1 Hot Keys, 2 Mouse

    OptionsTargets targets;
    bool shown = false;
};

class ShowMainMenuCommand {
public:
    ShowMainMenuCommand(SystemTrayIcon& trayIcon, VolumeControl& volumeControl, Commands& commands)
        : trayIcon(trayIcon), volumeControl(volumeControl), commands(commands) {}

    void operator()() const;

    SystemTrayIcon& trayIcon;
    VolumeControl& volumeControl;  // for the outputs to choose from
    Commands& commands;
};

// The help lists the hot keys in force; its options link opens the Hot Keys page.
class ShowHelpCommand {
public:
    ShowHelpCommand(const HotKeyList& hotKeys, const Config& settings, ShowOptionsCommand& showOptions)
        : hotKeys(hotKeys), settings(settings), showOptions(showOptions) {}

    void operator()() const;

    const HotKeyList& hotKeys;
    const Config& settings;
    ShowOptionsCommand& showOptions;
};

class ShowAboutDialogCommand {
public:
    void operator()() const;
};

// Leaves the main loop at once; the exit hook then tears everything down.
class ExitCommand {
public:
    void operator()() const;
};

// Asks first; a second request while the question is open does nothing.
class ExitWithConfirmCommand {
public:
    void operator()();

    bool asking = false;
};
