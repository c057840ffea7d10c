#include "audio/VolumeBackend.h"

#include "audio/linux/EPVolumeControl.h"
#include "audio/linux/MMVolumeControl.h"
#include "audio/linux/SoundServer.h"

// A sound server that answers gets the endpoint backend; without one the
// ALSA mixer is used. Decided once: a backend that fails to build is not
// replaced by the other.
std::unique_ptr<IVolumeControl> CreateVolumeBackend() {
    if (SoundServerAnswers()) return std::make_unique<EPVolumeControl>();
    return std::make_unique<MMVolumeControl>();
}
