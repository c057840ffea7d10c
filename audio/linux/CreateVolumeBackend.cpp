// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/VolumeBackend.h"

#include "audio/linux/AlsaMixerBackend.h"
#include "audio/linux/PulseVolumeBackend.h"
#include "audio/linux/SoundServer.h"

// A sound server that answers gets the PulseAudio backend; without one the
// ALSA mixer is used. Decided once: a backend that fails to build is not
// replaced by the other.
std::unique_ptr<VolumeBackend> CreateVolumeBackend() {
    if (SoundServerAnswers()) return std::make_unique<PulseVolumeBackend>();
    return std::make_unique<AlsaMixerBackend>();
}
