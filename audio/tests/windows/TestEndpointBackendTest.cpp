// SPDX-License-Identifier: GPL-3.0-or-later
// The endpoint backend, unchanged, on the test endpoint installed in the
// Wine prefix (test-endpoint/, with-test-endpoint): what it sets is what the
// endpoint holds, and what other processes and the system change reaches it
// through the notifications, which arrive on the endpoint's own thread.
#include "audio/windows/EndpointVolumeBackend.h"

#include "audio/VolumeControl.h"
#include "audio/tests/windows/TestEndpointControl.h"
#include "audio/tests/windows/VolumeReports.h"
#include "input/HotKey.h"
#include "testing/MainLoop.h"
#include "testing/windows/KeyPresses.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

using TestEndpoint::Control;
using TestEndpoint::headphones;
using TestEndpoint::speakers;
using Reports = std::vector<std::string>;

namespace {

// Generous: the other process and Wine's start of it take their time on a loaded machine.
constexpr std::chrono::milliseconds waitLimit = std::chrono::seconds(30);

class TestEndpointBackendTest : public testing::Test {
protected:
    void SetUp() override { Start(); }

    // A fresh test endpoint and a backend on it.
    void Start() {
        reports.reset();
        control.reset();
        Control("reset");
        auto owned = std::make_unique<EndpointVolumeBackend>();
        backend = owned.get();
        control = std::make_unique<VolumeControl>(std::move(owned));
        reports = std::make_unique<VolumeReports>(*control);
    }

    // Pumps until exactly `expected` was reported, then forgets it.
    void ExpectReports(const Reports& expected) {
        MainLoop::RunUntil([&] { return reports->SoFar().size() >= expected.size(); }, waitLimit);
        EXPECT_EQ(expected, reports->Take());
    }

    bool Controls(const std::string& id) {
        return MainLoop::RunUntil([&] { return backend->ControlledOutputId() == id; }, waitLimit);
    }

    EndpointVolumeBackend* backend = nullptr;
    std::unique_ptr<VolumeControl> control;
    std::unique_ptr<VolumeReports> reports;
};

// Each is reported back once, as any other program's change would be.
TEST_F(TestEndpointBackendTest, TheLevelAndMuteTheBackendSetsAreWhatTheEndpointHolds) {
    for (const unsigned level : {13u, 37u, 0u, 100u, 99u, 50u}) {
        SCOPED_TRACE(level);
        control->SetLevel(level);
        EXPECT_EQ(std::to_string(level), Control("level default"));
        ExpectReports({"level " + std::to_string(level)});
    }
    for (const bool muted : {true, false}) {
        control->Mute(muted);
        EXPECT_EQ(muted ? "1" : "0", Control("muted default"));
        ExpectReports({muted ? "muted" : "unmuted"});
    }
    EXPECT_EQ("50", Control("level default"));
}

// Wine routes an injected key press to the thread that registered the
// combination, as the system does with the keyboard's.
TEST_F(TestEndpointBackendTest, AHotKeyPressSetsTheLevelTheEndpointHolds) {
    HotKey key(KeySequence(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey('3')));
    bool pressed = false;
    const auto connection = key.ConnectPressed([&] {
        pressed = true;
        control->SetLevel(30);
    });
    ASSERT_TRUE(SendInputs(KeyPresses({VK_CONTROL, VK_MENU, '3'})));
    ASSERT_TRUE(MainLoop::RunUntil([&] { return pressed; }, waitLimit)) << "the hot key was not pressed";
    EXPECT_EQ("30", Control("level default"));
    ExpectReports({"level 30"});
}

// The control program is another process: its changes reach this one only
// through the endpoint's notifications.
TEST_F(TestEndpointBackendTest, AnotherProgramsChangesOfTheOutputInUseAreReported) {
    const struct {
        std::vector<std::string> commands;
        Reports reported;
    } cases[] = {
        {{"set-level default 30"}, {"level 30"}},
        {{"set-mute default 1"}, {"muted"}},
        {{"set-level default 70"}, {"level 70"}},
        {{"set-mute default 0"}, {"unmuted"}},
        // Another output's change is not the backend's; the next one on the output in use is.
        {{"set-level 2 80", "set-mute 2 1", "set-level default 31"}, {"level 31"}},
    };
    for (const auto& change : cases) {
        SCOPED_TRACE(change.commands.back());
        for (const std::string& command : change.commands) Control(command);
        ExpectReports(change.reported);
    }
    EXPECT_EQ(31u, control->GetLevel());
    EXPECT_FALSE(control->IsMuted());
}

TEST_F(TestEndpointBackendTest, FollowsTheDefaultTheSystemChooses) {
    Control("set-level 2 70");
    Control("set-default 2");
    ASSERT_TRUE(Controls(headphones));
    ExpectReports({"level 70"});
    control->SetLevel(20);
    EXPECT_EQ("20", Control("level 2"));
    EXPECT_EQ("50", Control("level 1"));
    ExpectReports({"level 20"});
    Control("set-default 1");
    ASSERT_TRUE(Controls(speakers));
    ExpectReports({"level 50"});
}

// Unplugged, it stays listed among the inactive devices; removed, it is gone.
// With no output left every operation fails with the reason, and the next
// output that comes is taken up.
TEST_F(TestEndpointBackendTest, WhenTheOutputInUseGoesTheBackendMovesToTheNextOrToNone) {
    for (const std::string going : {"unplug", "remove"}) {
        SCOPED_TRACE(going);
        Start();
        Control("set-level 2 70");
        Control(going + " 1");
        ASSERT_TRUE(Controls(headphones));
        ExpectReports({"level 70"});
        control->SetLevel(40);
        EXPECT_EQ("40", Control("level " + headphones));
        ExpectReports({"level 40"});

        Control(going + " " + headphones);
        ASSERT_TRUE(Controls(""));
        EXPECT_THROW(control->GetLevel(), VolumeControl::GetLevelError);
        EXPECT_THROW(control->SetLevel(10), VolumeControl::SetLevelError);
        EXPECT_TRUE(control->GetOutputDevices().empty());

        const std::string usb = "{0.0.0.00000000}.{5d1c7e10-0004-4a53-9e61-536f6e617269}";
        Control("add " + usb + " \"USB Speakers\" render");
        ASSERT_TRUE(Controls(usb));
        ExpectReports({"level 50"});
        control->SetLevel(60);
        EXPECT_EQ("60", Control("level " + usb));
    }
}

// Through the policy-configuration object, for every role; the backend is on
// the chosen output when the call returns, and the notification that follows
// changes nothing.
TEST_F(TestEndpointBackendTest, AChosenOutputBecomesTheDefaultOfEveryRole) {
    Control("set-level 2 70");
    control->SetDefaultOutputDevice(headphones);
    EXPECT_EQ(headphones, backend->ControlledOutputId());
    EXPECT_EQ("3", Control("defaults-set"));
    const std::vector<OutputDevice> outputs = control->GetOutputDevices();
    ASSERT_EQ(2u, outputs.size());
    EXPECT_EQ(speakers, outputs[0].id);
    EXPECT_EQ("Speakers (Test Endpoint)", outputs[0].name);
    EXPECT_FALSE(outputs[0].isDefault);
    EXPECT_EQ(headphones, outputs[1].id);
    EXPECT_EQ("Headphones (Test Endpoint)", outputs[1].name);
    EXPECT_TRUE(outputs[1].isDefault);
    ExpectReports({"level 70"});
    control->SetLevel(25);
    EXPECT_EQ("25", Control("level 2"));
    ExpectReports({"level 25"});
    EXPECT_EQ(headphones, backend->ControlledOutputId());
}

}  // namespace
