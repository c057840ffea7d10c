#pragma once

#include <functional>

// One change notification of an endpoint: its master volume scalar and mute flag.
struct EndpointVolumeRecord {
    float masterVolume;
    bool muted;
};

// Turns an endpoint's change notifications into level and mute reports.
// A notification reports at most one change, the mute state taking
// precedence, and only a real change: the last reported level and mute state
// (or those read at construction) are remembered. It is called on one thread
// only, the one that delivers the notifications.
class AudioEndpointVolumeCallback {
public:
    using LevelHandler = std::function<void(unsigned)>;
    using MuteHandler = std::function<void(bool)>;

    AudioEndpointVolumeCallback(unsigned level, bool muted, LevelHandler levelHandler, MuteHandler muteHandler);

    // False for a missing record, which changes nothing.
    bool OnNotify(const EndpointVolumeRecord* record);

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
