// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/linux/ErrorCategories.h"
#include "core/Error.h"

#include <gtest/gtest.h>
#include <pulse/def.h>

#include <cerrno>

namespace {

// PulseAudio codes go in as the positive PA_ERR_ values, ALSA codes as negated errno values. The
// texts for -ENOENT and -EINVAL are only compared with each other, which shows that the code
// itself selects the ALSA text.
TEST(ErrorCategoriesTest, ErrorsCarryTheSoundSystemsOwnTexts) {
    EXPECT_STREQ("Connection refused", Core::SystemError(PA_ERR_CONNECTIONREFUSED, PulseAudioCategory()).what());
    EXPECT_STREQ("No such entity", Core::SystemError(PA_ERR_NOENTITY, PulseAudioCategory()).what());
    EXPECT_STREQ("No such device", Core::SystemError(-ENODEV, AlsaCategory()).what());
    EXPECT_STRNE(Core::SystemError(-ENOENT, AlsaCategory()).what(), Core::SystemError(-EINVAL, AlsaCategory()).what());
    EXPECT_STREQ("PulseAudio", PulseAudioCategory().name());
    EXPECT_STREQ("ALSA", AlsaCategory().name());
}

}  // namespace
