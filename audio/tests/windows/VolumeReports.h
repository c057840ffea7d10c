// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/VolumeControl.h"
#include "testing/MainLoop.h"

#include <string>
#include <vector>

// What a volume control reported, as "level N", "muted" and "unmuted", in order.
class VolumeReports {
public:
    explicit VolumeReports(VolumeControl& control) {
        control.ConnectLevelChanged([this](unsigned level) { reports_.push_back("level " + std::to_string(level)); });
        control.ConnectSoundMuted([this](bool muted) { reports_.push_back(muted ? "muted" : "unmuted"); });
    }

    // The reports so far, without running the GUI thread's queue.
    const std::vector<std::string>& SoFar() const noexcept { return reports_; }

    // Runs the GUI thread's queue, then hands over what was reported and forgets it.
    std::vector<std::string> Take() {
        MainLoop::RunPending();
        std::vector<std::string> taken;
        taken.swap(reports_);
        return taken;
    }

private:
    std::vector<std::string> reports_;
};
