// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/OutputDevice.h"

#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

class VolumeControl;

// What every volume backend offers: the master level in percent (0..100) and
// the mute state of the default output, and reports of changes to either.
// A backend reports a change only through NotifyLevelChanged and
// NotifySoundMuted; the facade fills in where those reports go.
class VolumeBackend {
public:
    VolumeBackend() = default;
    VolumeBackend(const VolumeBackend&) = delete;
    VolumeBackend& operator=(const VolumeBackend&) = delete;
    virtual ~VolumeBackend() = default;

    virtual void SetLevel(unsigned level) = 0;
    virtual unsigned GetLevel() = 0;
    virtual bool IsMuted() = 0;
    virtual void Mute(bool mute) = 0;

    // The outputs the sound system offers, in its own order, the default
    // marked. A backend that cannot choose among outputs offers none.
    virtual std::vector<OutputDevice> GetOutputDevices() { return {}; }
    // Makes the output with this id the default. When it returns, the backend
    // controls that output and has reported its level as when another
    // program changes the default. A backend that offers no outputs raises
    // VolumeControl::SetOutputDeviceError.
    virtual void SetDefaultOutputDevice(const std::string& id);

protected:
    // A report that comes before the facade has attached its handlers is dropped.
    void NotifyLevelChanged(unsigned level) {
        if (levelChangedHandler) levelChangedHandler(level);
    }
    void NotifySoundMuted(bool muted) {
        if (soundMutedHandler) soundMutedHandler(muted);
    }

    std::function<void(unsigned)> levelChangedHandler;
    std::function<void(bool)> soundMutedHandler;

private:
    friend class VolumeControl;
};

// Chooses and builds this platform's volume backend; defined once per
// platform. Raises VolumeControl::CreateError or VolumeControl::FatalError.
std::unique_ptr<VolumeBackend> CreateVolumeBackend();

// Starts CreateVolumeBackend. Where the platform allows it runs on a thread of
// its own, so that waiting for the sound system overlaps the caller's other
// start-up work; elsewhere it runs on the caller's thread when the result is
// asked for. get() returns the backend or raises what CreateVolumeBackend raised.
std::future<std::unique_ptr<VolumeBackend>> StartCreatingVolumeBackend();
