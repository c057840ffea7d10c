// SPDX-License-Identifier: GPL-3.0-or-later
// A session without a sound server: the ALSA mixer backend is chosen, never
// the PulseAudio one, and when it cannot be built the other does not stand in.
// Which of the two outcomes is right depends on the machine, so ALSA is asked
// first: where its default control device opens (a sound card, or a plugin
// that needs no server) the mixer is built; where it does not, the mixer fails
// with ALSA's own text.

#include "audio/VolumeBackend.h"
#include "audio/VolumeControl.h"
#include "audio/linux/AlsaMixerBackend.h"
#include "audio/linux/ErrorCategories.h"
#include "audio/linux/SoundServer.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <string>

namespace {

struct AlsaMachine {
    int cards = 0;
    bool defaultControlOpens = false;
};

// Asked of ALSA itself, through a handle of the test's own: the tests link
// only the backend's lazily loaded entry points. The library stays loaded, as
// the backend loads it again anyway.
AlsaMachine ProbeAlsa() {
    AlsaMachine machine;
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return machine;
    const auto cardNext = reinterpret_cast<decltype(&snd_card_next)>(dlsym(library, "snd_card_next"));
    const auto controlOpen = reinterpret_cast<decltype(&snd_ctl_open)>(dlsym(library, "snd_ctl_open"));
    const auto controlClose = reinterpret_cast<decltype(&snd_ctl_close)>(dlsym(library, "snd_ctl_close"));
    if (!cardNext || !controlOpen || !controlClose) return machine;
    for (int card = -1; cardNext(&card) == 0 && card >= 0;) ++machine.cards;
    snd_ctl_t* control = nullptr;
    if (controlOpen(&control, "default", 0) == 0) {
        machine.defaultControlOpens = true;
        controlClose(control);
    }
    return machine;
}

// The system error under the CreateError that `create` raises; null when it raises none.
std::shared_ptr<const Core::SystemError> CauseOfFailure(const std::function<void()>& create, std::string& details) {
    try {
        create();
    } catch (const VolumeControl::CreateError& error) {
        details = Core::GetDetails(error).c_str();
        if (auto cause = std::dynamic_pointer_cast<const Core::SystemError>(error.cause)) return cause;
        ADD_FAILURE() << "a CreateError without a system error as its cause: " << details;
    }
    return nullptr;
}

TEST(NoSoundServerTest, TheMixerBackendIsChosenAndNotReplacedWhenItFails) {
    ASSERT_FALSE(SoundServerAnswers());
    const AlsaMachine machine = ProbeAlsa();
    std::cout << "this machine: " << machine.cards << " ALSA sound card(s), the default control device "
              << (machine.defaultControlOpens ? "opens" : "does not open") << std::endl;

    if (machine.defaultControlOpens) {
        std::unique_ptr<VolumeBackend> backend;
        std::string details;
        EXPECT_EQ(nullptr, CauseOfFailure([&] { backend = CreateVolumeBackend(); }, details)) << details;
        ASSERT_NE(nullptr, backend);
        EXPECT_NE(nullptr, dynamic_cast<AlsaMixerBackend*>(backend.get())) << "not the ALSA mixer";
        EXPECT_LE(backend->GetLevel(), 100u);
        backend.reset();
        EXPECT_EQ(nullptr, CauseOfFailure([] { VolumeControl volume; }, details)) << details;
    } else {
        // The facade as well as the choice alone: neither goes on to the PulseAudio backend.
        for (const auto& create : {std::function<void()>([] { CreateVolumeBackend(); }),
                                   std::function<void()>([] { VolumeControl volume; })}) {
            std::string details;
            const auto cause = CauseOfFailure(create, details);
            ASSERT_NE(nullptr, cause) << "built without a usable ALSA default device";
            EXPECT_EQ(&AlsaCategory(), &cause->Category()) << "the PulseAudio backend was tried: " << details;
            EXPECT_STRNE("", cause->what());
        }
    }
}

}  // namespace
