// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <thread>
#include <vector>

class VolumeControl;

// Records the facade's signals as "level N", "muted" and "unmuted", and
// whether every one came on the thread that made the recorder.
class SignalRecorder {
public:
    explicit SignalRecorder(VolumeControl& volume);

    std::vector<std::string> events;
    bool allOnGuiThread = true;

    // Runs the main loop until at least one signal came, then a while longer
    // for any that should not come; returns what came.
    std::vector<std::string> Collect();

private:
    std::thread::id guiThread_;
};
