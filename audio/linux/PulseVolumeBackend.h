// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/VolumeBackend.h"
#include "audio/VolumeChangeFilter.h"
#include "core/CoalescedReport.h"

#include <memory>

class SinkConnection;

// The PulseAudio backend: the default sink of the sound server, found at
// construction. Changes arrive on the client library's thread, pass the
// change filter there and are posted to the GUI thread, where they are
// reported in the order the server sent them; level changes that come faster
// than the GUI thread takes them are reported once, with the latest level.
class PulseVolumeBackend : public VolumeBackend {
public:
    // Raises VolumeControl::CreateError (with the server's error as cause),
    // GetLevelError or IsMutedError.
    PulseVolumeBackend();
    ~PulseVolumeBackend() override;

    // Every channel gets `level` percent of the normal volume; above 100 is refused.
    void SetLevel(unsigned level) override;
    // The highest channel's percent of the normal volume, rounded half up.
    unsigned GetLevel() override;
    bool IsMuted() override;
    void Mute(bool mute) override;

    // The server's sinks, by their descriptions; the id is the sink's name.
    std::vector<OutputDevice> GetOutputDevices() override;
    void SetDefaultOutputDevice(const std::string& id) override;

private:
    void OnSinkChanged(float scalar, bool muted, bool reconnected);

    // Reports posted to the GUI thread run only while this backend lives.
    std::shared_ptr<bool> alive_;
    CoalescedReport<unsigned> levelReport_;
    std::unique_ptr<VolumeChangeFilter> filter_;
    // Last, so that it goes first: once it is gone no report is produced.
    std::unique_ptr<SinkConnection> sink_;
};
