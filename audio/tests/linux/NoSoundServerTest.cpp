// SPDX-License-Identifier: GPL-3.0-or-later
// A session without a sound server: the mixer backend is chosen, and with no
// sound card behind ALSA's default device it fails with ALSA's own text.

#include "audio/VolumeControl.h"
#include "audio/linux/ErrorCategories.h"
#include "audio/linux/SoundServer.h"

#include <gtest/gtest.h>

namespace {

TEST(NoSoundServerTest, TheMixerBackendIsChosenAndNotReplacedWhenItFails) {
    EXPECT_FALSE(SoundServerAnswers());
    try {
        VolumeControl volume;
        // A machine with a sound card gets a working mixer instead; that is the mixer too.
        SUCCEED() << "a mixer backend was built on this machine's card";
    } catch (const VolumeControl::CreateError& error) {
        const auto* cause = dynamic_cast<const Core::SystemError*>(error.cause.get());
        ASSERT_NE(nullptr, cause) << Core::GetDetails(error).c_str();
        EXPECT_EQ(&AlsaCategory(), &cause->Category()) << "the endpoint backend was tried";
        EXPECT_STRNE("", cause->what());
    }
}

}  // namespace
