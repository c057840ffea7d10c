// SPDX-License-Identifier: GPL-3.0-or-later
// The mixer backend against ALSA's default device, which in the headless
// session is the sound server's ALSA plugin: a real "Master" element with the
// range 0..65536 and a playback switch. Outside changes are made with amixer.

#include "audio/VolumeControl.h"
#include "audio/linux/AlsaMixerBackend.h"
#include "audio/tests/linux/RestartedServer.h"
#include "audio/tests/linux/SignalRecorder.h"
#include "testing/MainLoop.h"
#include "testing/Shell.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Amixer(const std::string& arguments) {
    return "amixer -q -D default sset Master " + arguments;
}

// The raw value amixer reads for the first channel.
std::string RawMaster() {
    const std::string output = ShellOutput("amixer -D default sget Master");
    const std::size_t at = output.find("Front Left: Playback ");
    if (at == std::string::npos) return output;
    const std::size_t start = at + std::string("Front Left: Playback ").size();
    return output.substr(start, output.find(' ', start) - start);
}

class AlsaMixerBackendTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Shell(Amixer("45875 unmute")));  // 70 %
        auto backend = std::make_unique<AlsaMixerBackend>();
        mixer = backend.get();
        volume = std::make_unique<VolumeControl>(std::move(backend));
        recorder = std::make_unique<SignalRecorder>(*volume);
    }

    AlsaMixerBackend* mixer;
    std::unique_ptr<VolumeControl> volume;
    std::unique_ptr<SignalRecorder> recorder;
};

TEST_F(AlsaMixerBackendTest, ReadsAndSetsTheMasterElement) {
    EXPECT_EQ(70u, volume->GetLevel());
    EXPECT_FALSE(volume->IsMuted());
    volume->SetLevel(50);
    EXPECT_EQ("32768", RawMaster());
    EXPECT_EQ(50u, volume->GetLevel());
    volume->SetLevel(150);
    EXPECT_EQ("65536", RawMaster());
    EXPECT_EQ(100u, volume->GetLevel());
    volume->Mute(true);
    EXPECT_TRUE(volume->IsMuted());
    EXPECT_EQ(100u, volume->GetLevel());
    volume->Mute(false);
    EXPECT_FALSE(volume->IsMuted());
}

TEST_F(AlsaMixerBackendTest, OwnChangesAreReportedAfterTheCallLikeAnyOthers) {
    volume->SetLevel(40);
    EXPECT_TRUE(recorder->events.empty()) << "reported from inside SetLevel";
    EXPECT_EQ(std::vector<std::string>{"level 40"}, recorder->Collect());
    volume->Mute(true);
    EXPECT_TRUE(recorder->events.empty()) << "reported from inside Mute";
    EXPECT_EQ(std::vector<std::string>{"muted"}, recorder->Collect());
    volume->Mute(false);
    EXPECT_EQ(std::vector<std::string>{"unmuted"}, recorder->Collect());
    EXPECT_TRUE(recorder->allOnGuiThread);
}

TEST_F(AlsaMixerBackendTest, EveryOutsideChangeEventIsReportedEvenWhenThePercentStaysTheSame) {
    const struct {
        const char* arguments;
        const char* signal;
    } cases[] = {
        {"32768", "level 50"}, {"32769", "level 50"},  // another raw value of the same percent
        {"mute", "muted"},     {"26214", "level 40"},  {"unmute", "unmuted"}, {"0", "level 0"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Shell(Amixer(c.arguments)));
        EXPECT_EQ(std::vector<std::string>{c.signal}, recorder->Collect()) << c.arguments;
    }
    EXPECT_TRUE(recorder->allOnGuiThread);
}

// Through the sound server's plugin the backend announces its own changes
// from the GUI thread's queue; one still queued when the backend goes must
// not run on the destroyed backend.
TEST(AlsaMixerBackendLifetimeTest, AnAnnouncementStillQueuedWhenTheBackendGoesIsDropped) {
    ASSERT_TRUE(Shell(Amixer("45875 unmute")));
    int reports = 0;
    {
        VolumeControl volume(std::make_unique<AlsaMixerBackend>());
        boost::signals2::scoped_connection counting = volume.ConnectLevelChanged([&](unsigned) { ++reports; });
        volume.SetLevel(30);
        volume.Mute(true);
    }
    MainLoop::SpinQuietly();
    EXPECT_EQ(0, reports);
    ASSERT_TRUE(Shell(Amixer("unmute")));
}

TEST(AlsaMixerBackendDeviceTest, AMissingDeviceFailsConstructionWithAlsasText) {
    try {
        AlsaMixerBackend backend("hw:99");
        FAIL() << "a mixer on a missing card was made";
    } catch (const VolumeControl::CreateError& error) {
        ASSERT_NE(nullptr, error.cause);
        EXPECT_STRNE("", error.cause->what());
        EXPECT_NE(nullptr, dynamic_cast<const Core::SystemError*>(error.cause.get()));
    }
}

// In the session the card is the sound server's ALSA plugin: when the server
// goes, the card goes; when a server is back, so is the card.
TEST(AlsaMixerBackendCardTest, ZZ_AfterTheCardWentAwayAndCameBackTheNextOperationReopensIt) {
    ASSERT_TRUE(Shell(Amixer("45875 unmute")));
    VolumeControl volume(std::make_unique<AlsaMixerBackend>());
    SignalRecorder recorder(volume);
    const auto setFails = [&] {
        try {
            volume.SetLevel(20);
            return false;
        } catch (const VolumeControl::SetLevelError&) {
            return true;
        }
    };

    ASSERT_TRUE(Shell("pactl exit >/dev/null 2>&1 || true"));
    ASSERT_TRUE(MainLoop::RunUntil(setFails));

    const ChildProcess server = RestartedServer();
    ASSERT_TRUE(server.Started());
    ASSERT_TRUE(MainLoop::RunUntil([] { return Shell("pactl info >/dev/null 2>&1"); }));
    ASSERT_TRUE(MainLoop::RunUntil([&] { return !setFails(); }));
    recorder.Collect();
    volume.SetLevel(60);
    EXPECT_EQ("39322", RawMaster());
    EXPECT_EQ(std::vector<std::string>{"level 60"}, recorder.Collect());
    ASSERT_TRUE(Shell(Amixer("13107")));
    EXPECT_EQ(std::vector<std::string>{"level 20"}, recorder.Collect()) << "outside changes after the card came back";
}

}  // namespace
