#pragma once

#include "audio/AudioEndpointVolumeCallback.h"
#include "audio/IVolumeControl.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <memory>

class SinkConnection;

// The endpoint backend: the default sink of the sound server, found at
// construction. Changes arrive on the client library's thread, pass the
// endpoint notification rule there and are posted to the GUI thread, where
// they are reported in the order the server sent them.
class EPVolumeControl : public IVolumeControl {
public:
    // Raises VolumeControl::CreateError (with the server's error as cause),
    // GetLevelError or IsMutedError, or FatalError when the message monitor
    // cannot be made.
    EPVolumeControl();
    ~EPVolumeControl() override;

    // Every channel gets `level` percent of the normal volume; above 100 is refused.
    void SetLevel(unsigned level) override;
    // The highest channel's percent of the normal volume, rounded half up.
    unsigned GetLevel() override;
    bool IsMuted() override;
    void Mute(bool mute) override;

private:
    void OnSinkChanged(float scalar, bool muted, bool reconnected);

    std::unique_ptr<AudioEndpointVolumeCallback> callback_;
    // Tells this backend's posted messages from those of an earlier one.
    std::uintptr_t token_;
    boost::signals2::scoped_connection levelConnection_;
    boost::signals2::scoped_connection muteConnection_;
    // Last, so that it goes first: once it is gone no report is produced.
    std::unique_ptr<SinkConnection> sink_;
};
