// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "input/Modifiers.h"

class VolumeControl;

// The commands that change the master volume. Each reports its own failures
// and returns; the tray, the display and the sound follow the change later,
// when the volume control reports it.

class IncVolumeCommand {
public:
    IncVolumeCommand(int step, VolumeControl& volumeControl) : step(step), volumeControl(volumeControl) {}

    void operator()() const;                           // a hot key
    void operator()(const Modifiers& modifiers) const;  // the mouse: Shift steps by 1

    int step;
    VolumeControl& volumeControl;
};

class DecVolumeCommand {
public:
    DecVolumeCommand(int step, VolumeControl& volumeControl) : step(step), volumeControl(volumeControl) {}

    void operator()() const;
    void operator()(const Modifiers& modifiers) const;

    int step;
    VolumeControl& volumeControl;
};

// Unmutes and sets the level to `level` percent.
class SetVolumeCommand {
public:
    SetVolumeCommand(unsigned level, VolumeControl& volumeControl) : level(level), volumeControl(volumeControl) {}

    void operator()() const;

    unsigned level;
    VolumeControl& volumeControl;
};

class MuteSoundCommand {
public:
    explicit MuteSoundCommand(VolumeControl& volumeControl) : volumeControl(volumeControl) {}

    void operator()() const;
    void operator()(const Modifiers&) const { (*this)(); }

    VolumeControl& volumeControl;
};
