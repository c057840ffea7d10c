// SPDX-License-Identifier: GPL-3.0-or-later
// The endpoint backend against the headless session's sound server and its
// null sink, with outside changes made by the server's own tool.

#include "audio/VolumeControl.h"
#include "audio/linux/PulseVolumeBackend.h"
#include "audio/linux/ErrorCategories.h"
#include "audio/tests/linux/RestartedServer.h"
#include "audio/tests/linux/SignalRecorder.h"
#include "testing/ChildProcess.h"
#include "testing/MainLoop.h"
#include "testing/Shell.h"

#include <gtest/gtest.h>
#include <pulse/pulseaudio.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using MainLoop::RunUntil;
using MainLoop::SpinQuietly;

// The session's null sink, as the server's own tools name it.
const char* const SessionSink = "sonari_null";

// Only standard output is discarded, so pactl's own error messages still reach the test's output.
// The redirection leaves the exit status as pactl's, which Shell turns into true or false.
std::string Pactl(const std::string& arguments) {
    return "pactl " + arguments + " >/dev/null";
}

// Volume and mute are two separate commands, so a backend that is already listening can see two
// changes. The ASSERTs return from this helper only; the calling test goes on after a failure.
void SetSink(const std::string& volume, bool muted) {
    ASSERT_TRUE(Shell(Pactl("set-sink-volume " + std::string(SessionSink) + " " + volume)));
    ASSERT_TRUE(Shell(Pactl("set-sink-mute " + std::string(SessionSink) + (muted ? " 1" : " 0"))));
}

// Volume and mute change while this process is stopped, so that the first
// sink notification read afterwards already carries both changes.
void ChangeVolumeAndMuteAtOnce(const std::string& volume, bool muted) {
    const std::string self = std::to_string(getpid());
    // The whole sequence runs in one shell, because a stopped process could not send itself the
    // CONT signal. The commands are joined by semicolons rather than &&, so that the process is
    // woken even when a pactl call fails.
    ASSERT_TRUE(Shell("kill -STOP " + self + "; " + Pactl("set-sink-volume sonari_null " + volume) + "; " +
                      Pactl(std::string("set-sink-mute sonari_null ") + (muted ? "1" : "0")) + "; kill -CONT " + self));
}

// Each test of this fixture starts from the session sink at 70 % and unmuted, whatever the test
// before left behind. The expected signals in the tests are differences from that state.
class PulseVolumeBackendTest : public testing::Test {
protected:
    void SetUp() override {
        // This must come before the backend is built: with a recorder already connected, the reset
        // itself could show up among the recorded events.
        SetSink("70%", false);
        // The backend is handed in, so these tests do not depend on which backend VolumeControl
        // would choose by itself.
        volume = std::make_unique<VolumeControl>(std::make_unique<PulseVolumeBackend>());
        recorder = std::make_unique<SignalRecorder>(*volume);
    }

    std::unique_ptr<VolumeControl> volume;
    std::unique_ptr<SignalRecorder> recorder;
};

// 26214 of 65536 is 39.9994 %, which reads as 40, and 65536 is 100 %. The main loop is not run
// between the second SetSink and the readings after it, so the getters have to give the new state
// without any notification having been dispatched here.
TEST(PulseVolumeBackendConstructionTest, ReadsTheSinksLevelAndMuteState) {
    SetSink("26214", true);
    PulseVolumeBackend backend;
    EXPECT_EQ(40u, backend.GetLevel());
    EXPECT_TRUE(backend.IsMuted());
    SetSink("65536", false);
    EXPECT_EQ(100u, backend.GetLevel());
    EXPECT_FALSE(backend.IsMuted());
}

// Here VolumeControl makes its own choice of backend, unlike in the fixture. The sink starts at 30
// % so that level 31 is a real change and gives exactly one signal.
TEST(PulseVolumeBackendChoiceTest, AnAnsweringSoundServerGetsTheEndpointBackend) {
    SetSink("30%", false);
    VolumeControl volume;
    SignalRecorder recorder(volume);
    volume.SetLevel(31);
    EXPECT_EQ(std::vector<std::string>{"level 31"}, recorder.Collect());
}

TEST_F(PulseVolumeBackendTest, SetLevelIsReadBackAtOnceAndReportedAfterTheCall) {
    volume->SetLevel(40);
    // The main loop has not run since the call, so a signal seen here could only have been raised
    // directly by SetLevel.
    EXPECT_TRUE(recorder->events.empty()) << "reported from inside SetLevel";
    EXPECT_EQ(40u, volume->GetLevel());
    // The server is asked as well, to show that the level reached the sink. The blanks around the
    // number keep a text such as "140%" from matching.
    EXPECT_NE(std::string::npos, ShellOutput("pactl get-sink-volume sonari_null").find(" 40% "));
    EXPECT_EQ(std::vector<std::string>{"level 40"}, recorder->Collect());
    EXPECT_TRUE(recorder->allOnGuiThread);
}

// Collect empties the recorder each time, so the second comparison sees only what Mute(false)
// caused. No level signal may accompany either change, since the level stays at 70.
TEST_F(PulseVolumeBackendTest, MutingKeepsTheLevelAndIsReportedAfterTheCall) {
    volume->Mute(true);
    EXPECT_TRUE(recorder->events.empty()) << "reported from inside Mute";
    EXPECT_TRUE(volume->IsMuted());
    EXPECT_EQ(70u, volume->GetLevel());
    EXPECT_EQ(std::vector<std::string>{"muted"}, recorder->Collect());
    volume->Mute(false);
    EXPECT_EQ(std::vector<std::string>{"unmuted"}, recorder->Collect());
}

// The cases run in order on the same sink, so each must differ from the state the one before left,
// or Collect would find nothing. From 70 % the state goes to 55, muted, 13 while still muted,
// unmuted, 38, 50, 100 and 0. The raw volumes are parts of 65536: 8192 is 12.5 % and gives 13,
// 33095 is 50.499 % and gives 50.
TEST_F(PulseVolumeBackendTest, EachOutsideChangeArrivesAsOneSignalOfItsKind) {
    const struct {
        const char* command;
        const char* signal;
    } cases[] = {
        {"set-sink-volume sonari_null 55%", "level 55"}, {"set-sink-mute sonari_null 1", "muted"},
        {"set-sink-volume sonari_null 8192", "level 13"}, {"set-sink-mute sonari_null 0", "unmuted"},
        {"set-sink-volume sonari_null 24576", "level 38"}, {"set-sink-volume sonari_null 33095", "level 50"},
        {"set-sink-volume sonari_null 65209", "level 100"}, {"set-sink-volume sonari_null 0", "level 0"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Shell(Pactl(c.command)));
        EXPECT_EQ(std::vector<std::string>{c.signal}, recorder->Collect()) << c.command;
    }
    EXPECT_TRUE(recorder->allOnGuiThread);
}

// Sink volumes between two percents read as the percent the server's tools show.
TEST_F(PulseVolumeBackendTest, SinkVolumesReadAsTheirPercentRoundedHalfUp) {
    const struct {
        const char* volume;
        unsigned level;
    } cases[] = {{"8192", 13}, {"24576", 38}, {"33095", 50}, {"33096", 51}, {"65208", 99}, {"65209", 100}};
    // GetLevel is called right after each command, without running the main loop. 33095 is 50.499
    // % and reads as 50, while 33096 is 50.5005 % and reads as 51; 65208 and 65209 lie in the same
    // way on either side of 99.5 %.
    for (const auto& c : cases) {
        ASSERT_TRUE(Shell(Pactl(std::string("set-sink-volume sonari_null ") + c.volume)));
        EXPECT_EQ(c.level, volume->GetLevel()) << c.volume;
    }
}

TEST_F(PulseVolumeBackendTest, ANotificationThatChangesNeitherPercentNorMuteIsNotReported) {
    // One channel lower: the server reports a change, the highest channel stays at 70 %.
    ASSERT_TRUE(Shell(Pactl("set-sink-volume sonari_null 70% 60%")));
    // The notification needs time and a running main loop to arrive. Without this the check for no
    // events would pass before anything could have been reported.
    SpinQuietly();
    EXPECT_TRUE(recorder->events.empty());
    ASSERT_TRUE(Shell(Pactl("set-sink-volume sonari_null 71% 60%")));
    // The level follows the higher of the two channels, 71 and not 60. This signal also shows that
    // notifications do arrive, so the silence before it meant something.
    EXPECT_EQ(std::vector<std::string>{"level 71"}, recorder->Collect());
}

// The level changed first, yet only the mute change is reported from the
// notification that carries both; the level waits for the next notification.
TEST_F(PulseVolumeBackendTest, MuteAndLevelChangedAtOnceReportOnlyTheMute) {
    // Both values differ from the fixture's 70 % and unmuted, so either could be reported; which
    // one comes first is what the test is about.
    ChangeVolumeAndMuteAtOnce("25%", true);
    const std::vector<std::string> events = recorder->Collect();
    // Calling front() on an empty vector is undefined, so the test has to stop here when nothing
    // came.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ("muted", events.front());
    // The server sent a second notification for the mute, which carries the level.
    EXPECT_LE(events.size(), 2u);
    // A second event is allowed but not required, as it depends on whether the server sends
    // another notification. If there is one, it must be the level.
    if (events.size() == 2) {
        EXPECT_EQ("level 25", events.back());
    }
    // GetLevel gives the new level even when no signal has carried it.
    EXPECT_EQ(25u, volume->GetLevel());
}

TEST_F(PulseVolumeBackendTest, LevelsAboveOneHundredAreRefused) {
    // EXPECT_THROW would only check the type. The error is caught by hand because the system error
    // it carries as its cause has to be examined too.
    try {
        volume->SetLevel(101);
        FAIL() << "SetLevel(101) did not fail";
    } catch (const VolumeControl::SetLevelError& error) {
        // The cast gives null both for a missing cause and for one of another type, so the ASSERT
        // after it covers the two cases.
        const auto* cause = dynamic_cast<const Core::SystemError*>(error.cause.get());
        ASSERT_NE(nullptr, cause);
        EXPECT_EQ(&PulseAudioCategory(), &cause->Category());
        EXPECT_STREQ(pa_strerror(PA_ERR_INVALID), cause->what());
    }
    // The refused call must leave the sink at 70 %. The calls after it show that both ends of the
    // range, 100 and 0, are accepted.
    EXPECT_EQ(70u, volume->GetLevel());
    volume->SetLevel(100);
    EXPECT_EQ(100u, volume->GetLevel());
    volume->SetLevel(0);
    EXPECT_EQ(0u, volume->GetLevel());
}

// Another null sink for one test, unloaded at its end if the test has not.
class SecondSink {
public:
    // On success pactl load-module prints the index of the new module, which unload-module needs
    // later; empty output means that loading failed. The trailing newline is removed because the
    // index is pasted into another command line. Name and description go into the shell command
    // unquoted, so they must not contain blanks.
    explicit SecondSink(const std::string& name = "sonari_second", const std::string& description = "")
        : module_(ShellOutput("pactl load-module module-null-sink sink_name=" + name +
                              (description.empty() ? "" : " sink_properties=device.description=" + description))) {
        while (!module_.empty() && module_.back() == '\n') module_.pop_back();
    }
    ~SecondSink() { Unload(); }
    bool Loaded() const { return !module_.empty(); }
    // Clearing the index makes a second call do nothing, so a test can unplug the sink itself and
    // the destructor still runs without harm.
    void Unload() {
        if (Loaded()) Shell(Pactl("unload-module " + module_));
        module_.clear();
    }

private:
    // The module index as pactl printed it; empty when loading failed or the sink has been
    // unloaded.
    std::string module_;
};

// The leading blank matters: without it "0%" would also be found in "70%". When pactl fails and
// prints nothing, the result is false.
bool SinkIsAt(const std::string& sink, const std::string& percent) {
    return ShellOutput("pactl get-sink-volume " + sink).find(" " + percent + " ") != std::string::npos;
}

// What a user does by choosing another output, and then by unplugging it.

bool OperationsFail(VolumeControl& volume) {
    // GetLevel serves as the probe because it changes nothing. Only its own error counts as a
    // failure; an exception of another type leaves this function and fails the test.
    try {
        volume.GetLevel();
        return false;
    } catch (const VolumeControl::GetLevelError&) {
        return true;
    }
}

TEST_F(PulseVolumeBackendTest, FollowsTheDefaultSinkWhenItChangesAndWhenItGoes) {
    SecondSink second;  // plugged in while the backend runs
    ASSERT_TRUE(second.Loaded());
    // The volume is set while the sink is not yet the default, and differs from the session sink's
    // 70 %. The switch therefore has a level to report, and exactly one.
    ASSERT_TRUE(Shell(Pactl("set-sink-volume sonari_second 20%")));

    ASSERT_TRUE(Shell(Pactl("set-default-sink sonari_second")));
    EXPECT_EQ(std::vector<std::string>{"level 20"}, recorder->Collect());
    EXPECT_EQ(20u, volume->GetLevel());
    volume->SetLevel(30);
    // The two checks belong together: the command has to reach the new default and must not touch
    // the sink that was left.
    EXPECT_TRUE(SinkIsAt("sonari_second", "30%"));
    EXPECT_TRUE(SinkIsAt(SessionSink, "70%")) << "the sink no longer followed was changed";
    EXPECT_EQ(std::vector<std::string>{"level 30"}, recorder->Collect());

    // When the default sink is unloaded the server falls back to the session's sink. That is still
    // at 70 % while the last report was 30, so the return is reported as a level change.
    second.Unload();
    EXPECT_EQ(std::vector<std::string>{"level 70"}, recorder->Collect());
    volume->SetLevel(40);
    EXPECT_TRUE(SinkIsAt(SessionSink, "40%"));
    EXPECT_TRUE(recorder->allOnGuiThread);
}

// Asks the server rather than the backend, so a test can tell whether a choice really took effect.
// The newline is removed so that the result can be compared with a plain sink name; if pactl fails
// the result is empty.
std::string DefaultSink() {
    std::string name = ShellOutput("pactl get-default-sink");
    while (!name.empty() && name.back() == '\n') name.pop_back();
    return name;
}

// The new sinks are expected after the session's one, in the order they were loaded. The umlaut in
// the first description checks that text beyond ASCII comes through unchanged.
TEST_F(PulseVolumeBackendTest, ListsTheSinksByDescriptionInTheServersOrderWithTheDefaultMarked) {
    SecondSink headphones("sonari_headphones", "Kopfhörer");
    SecondSink speakers("sonari_speakers", "Speakers");
    ASSERT_TRUE(headphones.Loaded() && speakers.Loaded());

    const std::vector<OutputDevice> devices = volume->GetOutputDevices();
    // An ASSERT, since the lines below index the vector up to 2.
    ASSERT_EQ(3u, devices.size());
    EXPECT_EQ(SessionSink, devices[0].id);
    // The description of the session's sink is not set by this test, so it is only required not to
    // be empty.
    EXPECT_FALSE(devices[0].name.empty());
    EXPECT_TRUE(devices[0].isDefault);
    EXPECT_EQ((OutputDevice{"sonari_headphones", "Kopfhörer", false}), devices[1]);
    EXPECT_EQ((OutputDevice{"sonari_speakers", "Speakers", false}), devices[2]);
}

// Two extra sinks are loaded so that the chosen one is neither the session's sink nor the only
// alternative to it.
TEST_F(PulseVolumeBackendTest, ChoosingAnOutputMakesItTheDefaultAndTheNextCommandActsOnIt) {
    SecondSink second;
    SecondSink third("sonari_third");
    ASSERT_TRUE(second.Loaded() && third.Loaded());
    ASSERT_TRUE(Shell(Pactl("set-sink-volume sonari_third 20%")));

    volume->SetDefaultOutputDevice("sonari_third");
    EXPECT_EQ("sonari_third", DefaultSink());
    // Already on the new output when the call returns, before the server's event is read.
    EXPECT_EQ(20u, volume->GetLevel());
    // Reading the level above does not swallow the report: the change from 70 to 20 is still
    // signalled, once, when the main loop runs.
    EXPECT_EQ(std::vector<std::string>{"level 20"}, recorder->Collect());
    volume->SetLevel(24);
    EXPECT_TRUE(SinkIsAt("sonari_third", "24%"));
    EXPECT_TRUE(SinkIsAt(SessionSink, "70%")) << "the output left behind was changed";
    EXPECT_EQ(std::vector<std::string>{"level 24"}, recorder->Collect());
    // Index 2 is sonari_third, as the sinks are listed in loading order: the session's,
    // sonari_second, sonari_third.
    EXPECT_TRUE(volume->GetOutputDevices()[2].isDefault);

    // An output that went after the menu listed it is refused; the chosen one stays.
    third.Unload();
    // The server needs a moment to name another default after the unload. Waiting for it keeps
    // that late change from mixing with the choice made next.
    ASSERT_TRUE(RunUntil([] { return DefaultSink() != "sonari_third"; }));
    // An explicit choice gives a known default, whichever sink the server fell back to, so that
    // the refused choice below can be seen to leave it alone.
    volume->SetDefaultOutputDevice(SessionSink);
    try {
        volume->SetDefaultOutputDevice("sonari_third");
        ADD_FAILURE() << "an output that is gone was chosen";
    } catch (const VolumeControl::SetOutputDeviceError& error) {
        const auto* cause = dynamic_cast<const Core::SystemError*>(error.cause.get());
        ASSERT_NE(nullptr, cause);
        EXPECT_EQ(PA_ERR_NOENTITY, cause->Code());
    }
    EXPECT_EQ(SessionSink, DefaultSink());
    // After the refusal, commands must still act on the sink chosen before it.
    volume->SetLevel(60);
    EXPECT_TRUE(SinkIsAt(SessionSink, "60%"));
}

TEST_F(PulseVolumeBackendTest, WithoutAnySinkCommandsFailUntilOneAppears) {
    // The session's sink was not loaded by this test, so its module index has to be looked up by
    // the sink name. awk uses printf without a newline, so the index fits straight into the unload
    // command.
    const std::string module =
        ShellOutput("pactl list short modules | awk '/sink_name=sonari_null/ {printf \"%s\", $1}'");
    ASSERT_FALSE(module.empty());
    ASSERT_TRUE(Shell(Pactl("unload-module " + module)));
    // The loss of the sink reaches the backend some time after the command returns, so the test
    // waits for the failure rather than expecting it at once.
    ASSERT_TRUE(RunUntil([&] { return OperationsFail(*volume); }));
    EXPECT_THROW(volume->SetLevel(20), VolumeControl::SetLevelError);

    // The new sink gets the session sink's name again, because the fixture of every later test
    // addresses it by that name.
    ASSERT_TRUE(Shell(Pactl("load-module module-null-sink sink_name=sonari_null")));
    ASSERT_TRUE(RunUntil([&] { return !OperationsFail(*volume); }));
    volume->SetLevel(55);
    EXPECT_TRUE(SinkIsAt(SessionSink, "55%"));
}

// Runs last: it replaces the session's server with one of its own.
TEST_F(PulseVolumeBackendTest, ZZ_AfterTheServerWentAwayAndCameBackNotificationsResume) {
    // The exit status of pactl is ignored, as the server may go before it has answered. What
    // counts is the wait on the next line.
    ASSERT_TRUE(Shell("pactl exit >/dev/null 2>&1 || true"));
    ASSERT_TRUE(RunUntil([&] { return OperationsFail(*volume); }));

    // While it is gone every operation fails with the server's own text.
    const auto expectFailure = [](auto operation, auto* kind) {
        using Expected = std::remove_pointer_t<decltype(kind)>;
        // An ASSERT inside this lambda leaves the lambda only, so the remaining operations are
        // still tried after one has failed its check.
        try {
            operation();
            ADD_FAILURE() << "no failure while the server is gone";
        } catch (const Expected& error) {
            const auto* cause = dynamic_cast<const Core::SystemError*>(error.cause.get());
            ASSERT_NE(nullptr, cause);
            EXPECT_EQ(&PulseAudioCategory(), &cause->Category());
            EXPECT_STRNE("", cause->what());
        }
    };
    // The null pointers are never followed. Their type alone tells the generic lambda which error
    // to catch, so every operation is checked for its own error class.
    expectFailure([&] { volume->SetLevel(20); }, static_cast<VolumeControl::SetLevelError*>(nullptr));
    expectFailure([&] { volume->GetLevel(); }, static_cast<VolumeControl::GetLevelError*>(nullptr));
    expectFailure([&] { volume->Mute(true); }, static_cast<VolumeControl::MuteError*>(nullptr));
    expectFailure([&] { volume->IsMuted(); }, static_cast<VolumeControl::IsMutedError*>(nullptr));

    // This has to stay in scope until the end of the test, as the server is stopped when the
    // object goes.
    const ChildProcess server = RestartedServer();
    ASSERT_TRUE(server.Started());
    // A started process does not yet accept clients; pactl info succeeds only once the server
    // answers.
    ASSERT_TRUE(RunUntil([] { return Shell("pactl info >/dev/null 2>&1"); }));
    // The new server's sink starts at its own volume; reconnecting may report it.
    ASSERT_TRUE(RunUntil([&] { return !OperationsFail(*volume); }));
    // Reconnecting can report the new sink's state, and how many signals that gives is not fixed.
    // They are given time to arrive and are then thrown away, so the checks below see only the
    // changes they make.
    SpinQuietly();
    recorder->events.clear();

    ASSERT_TRUE(Shell(Pactl("set-sink-volume sonari_null 33%")));
    EXPECT_EQ(std::vector<std::string>{"level 33"}, recorder->Collect());
    ASSERT_TRUE(Shell(Pactl("set-sink-mute sonari_null 1")));
    EXPECT_EQ(std::vector<std::string>{"muted"}, recorder->Collect());
    // The sink is still muted here, and the level change alone is reported.
    volume->SetLevel(44);
    EXPECT_EQ(44u, volume->GetLevel());
    EXPECT_EQ(std::vector<std::string>{"level 44"}, recorder->Collect());
}

}  // namespace
