// SPDX-License-Identifier: GPL-3.0-or-later
// The sound libraries missing while a sound server runs: files of their names
// that cannot be loaded come first on the library path. Nothing crashes; the
// server counts as absent, the mixer is chosen, and each backend's error
// names the library it lacks.

#include "audio/VolumeControl.h"
#include "audio/linux/AlsaMixerBackend.h"
#include "audio/linux/ErrorCategories.h"
#include "audio/linux/PulseVolumeBackend.h"
#include "audio/linux/SoundServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The system error under the CreateError that `create` raises.
std::shared_ptr<const Core::SystemError> CauseOfFailure(const std::function<void()>& create) {
    try {
        create();
    } catch (const VolumeControl::CreateError& error) {
        if (auto cause = std::dynamic_pointer_cast<const Core::SystemError>(error.cause)) return cause;
    }
    throw std::runtime_error("no CreateError with a system error as its cause");
}

TEST(MissingLibrariesTest, WithoutTheClientLibraryTheServerCountsAsAbsent) {
    EXPECT_FALSE(SoundServerAnswers());
}

TEST(MissingLibrariesTest, EachBackendFailsNamingTheLibraryItLacks) {
    const auto pulse = CauseOfFailure([] { PulseVolumeBackend backend; });
    EXPECT_EQ(&PulseAudioCategory(), &pulse->Category());
    EXPECT_NE(std::string::npos, std::string(pulse->what()).find("libpulse.so.0")) << pulse->what();

    const auto alsa = CauseOfFailure([] { AlsaMixerBackend backend; });
    EXPECT_EQ(&AlsaCategory(), &alsa->Category());
    EXPECT_NE(std::string::npos, std::string(alsa->what()).find("libasound.so.2")) << alsa->what();
}

TEST(MissingLibrariesTest, TheVolumeControlTriesTheMixerOnly) {
    EXPECT_EQ(&AlsaCategory(), &CauseOfFailure([] { VolumeControl volume; })->Category())
        << "the PulseAudio backend was tried";
}

}  // namespace
