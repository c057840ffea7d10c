// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/tests/linux/SignalRecorder.h"

#include "audio/VolumeControl.h"
#include "testing/MainLoop.h"

// The handlers keep `this` and are not disconnected here, so no signal may be emitted once the
// recorder is gone.
SignalRecorder::SignalRecorder(VolumeControl& volume) : guiThread_(std::this_thread::get_id()) {
    volume.ConnectLevelChanged([this](unsigned level) {
        // One signal from another thread makes this false for good.
        allOnGuiThread = allOnGuiThread && std::this_thread::get_id() == guiThread_;
        events.push_back("level " + std::to_string(level));
    });
    volume.ConnectSoundMuted([this](bool muted) {
        allOnGuiThread = allOnGuiThread && std::this_thread::get_id() == guiThread_;
        events.push_back(muted ? "muted" : "unmuted");
    });
}

std::vector<std::string> SignalRecorder::Collect() {
    // When no signal comes in time, Collect returns an empty vector, which the caller's comparison
    // then reports.
    MainLoop::RunUntil([this] { return !events.empty(); });
    MainLoop::SpinQuietly();
    std::vector<std::string> collected;
    collected.swap(events);
    return collected;
}
