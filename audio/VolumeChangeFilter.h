// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// One reading of the output's volume: its scalar (0.0 silent to 1.0 full) and mute flag.
struct VolumeReading {
    float masterVolume;
    bool muted;
};

// Turns a backend's change notifications into level and mute reports.
// A notification reports at most one change, the mute state taking
// precedence, and only a real change: the last reported level and mute state
// (or those read at construction) are remembered. It is called on one thread
// only, the one that delivers the notifications.
class VolumeChangeFilter {
public:
    using LevelHandler = std::function<void(unsigned)>;
    using MuteHandler = std::function<void(bool)>;

    VolumeChangeFilter(unsigned level, bool muted, LevelHandler levelHandler, MuteHandler muteHandler);

    // False for a missing record, which changes nothing.
    bool OnNotify(const VolumeReading* record);

    // Starts over from a state read anew, for instance after a reconnection,
    // without reporting it.
    void Reset(unsigned level, bool muted);

    unsigned LastLevel() const noexcept { return lastLevel_; }
    bool LastMuted() const noexcept { return lastMuted_; }

private:
    bool lastMuted_;
    unsigned lastLevel_;
    LevelHandler levelHandler_;
    MuteHandler muteHandler_;
};
