// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/VolumeBackend.h"

#include "audio/linux/AlsaMixerBackend.h"
#include "audio/linux/PulseVolumeBackend.h"
#include "audio/linux/SoundServer.h"

#include <system_error>

// A sound server that answers gets the PulseAudio backend; without one the
// ALSA mixer is used. Decided once: a backend that fails to build is not
// replaced by the other.
std::unique_ptr<VolumeBackend> CreateVolumeBackend() {
    if (SoundServerAnswers()) return std::make_unique<PulseVolumeBackend>();
    return std::make_unique<AlsaMixerBackend>();
}

// Both backends may be built away from the GUI thread: their reports reach it
// through its queue or through watches on its main loop, which must not run
// before the backend is collected with get().
std::future<std::unique_ptr<VolumeBackend>> StartCreatingVolumeBackend() {
    try {
        return std::async(std::launch::async, CreateVolumeBackend);
    } catch (const std::system_error&) {
        // No thread to spare: built when asked for.
        return std::async(std::launch::deferred, CreateVolumeBackend);
    }
}
