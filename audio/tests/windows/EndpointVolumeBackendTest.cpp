// SPDX-License-Identifier: GPL-3.0-or-later
// The endpoint backend over fake endpoint objects: what it asks of the
// service, how it reports, how it follows the default output.
#include "audio/windows/EndpointVolumeBackend.h"

#include "audio/VolumeControl.h"
#include "audio/tests/windows/FakeAudioEndpoints.h"
#include "audio/tests/windows/VolumeReports.h"
#include "core/ErrorInfo.h"
#include "core/windows/WindowsError.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using Microsoft::WRL::ComPtr;
using Reports = std::vector<std::string>;
using Outputs = std::vector<OutputDevice>;
using DefaultsSet = std::vector<std::pair<std::wstring, ERole>>;

// Readable in failure messages; found by the framework beside the type.
void PrintTo(const OutputDevice& output, std::ostream* stream) {
    *stream << "{" << output.id << ", \"" << output.name << "\"" << (output.isDefault ? ", default}" : "}");
}

namespace {

// Each test starts with the speakers as default output at 0.4 and unmuted, so the last known state
// is level 40. Tests change the fakes directly to play the system, and act through `control` to
// play the program.
class EndpointVolumeBackendTest : public testing::Test {
protected:
    ComPtr<FakeDeviceEnumerator> enumerator = MakeFake<FakeDeviceEnumerator>();
    // Built from the enumerator, so it has to be declared after it: members are initialized in the
    // order of declaration.
    ComPtr<FakePolicyConfig> policy = MakeFake<FakePolicyConfig>(enumerator);
    ComPtr<FakeDevice> speakers = MakeFake<FakeDevice>(L"speakers", 0.4f, false, L"Speakers");
    // Only borrowed, for questions the facade does not offer. The object belongs to `control`, so
    // this pointer must not be used after control.reset().
    EndpointVolumeBackend* backend = nullptr;
    std::unique_ptr<VolumeControl> control;
    std::unique_ptr<VolumeReports> reports;

    void SetUp() override {
        // The backend opens the default output in its constructor, so the device must be in place
        // before it is built.
        enumerator->defaultDevice = speakers;
        auto owned = std::make_unique<EndpointVolumeBackend>(enumerator, policy);
        // Taken before the move, since `owned` is null afterwards.
        backend = owned.get();
        control = std::make_unique<VolumeControl>(std::move(owned));
        reports = std::make_unique<VolumeReports>(*control);
    }

    // A device made without a name is offered under its id, which some of the tests rely on.
    static ComPtr<FakeDevice> Device(const wchar_t* id, float scalar, bool muted, const wchar_t* name = L"") {
        return MakeFake<FakeDevice>(id, scalar, muted, name);
    }
};

// The cause of the operation's error, as the system's error for `code`.
template <class OperationError, class Operation>
void ExpectFailure(Operation operation, HRESULT code) {
    // The caller names the error class and the compiler deduces the operation. An exception of any
    // other class passes through and fails the test, so this also checks that each operation
    // raises its own kind.
    try {
        operation();
        ADD_FAILURE() << "no error";
    } catch (const OperationError& error) {
        // The COM details are attached to the error itself, while the system's code sits in its
        // cause; both have to be there.
        ASSERT_NE(nullptr, boost::get_error_info<ComErrorInfo>(error));
        const auto* cause = dynamic_cast<const WinUtil::WindowsError*>(error.cause.get());
        ASSERT_NE(nullptr, cause);
        // HRESULT is signed and failure codes are negative, hence the cast to the unsigned type
        // for the comparison.
        EXPECT_EQ(static_cast<DWORD>(code), cause->Code());
        EXPECT_STRNE("", cause->what());
    }
}

TEST_F(EndpointVolumeBackendTest, WatchesTheEndpointAndTheDevicesFromConstructionToDestruction) {
    // Opening an output sets this program's own session on it to full volume, so that the
    // endpoint's level alone decides.
    EXPECT_EQ(1.0f, speakers->sessionVolume);
    EXPECT_NE(nullptr, speakers->volume->callback.Get());
    EXPECT_NE(nullptr, enumerator->client.Get());
    // Destroying the facade destroys the backend with it, and both registrations must be gone by
    // then, or the service would keep calling into a dead object.
    control.reset();
    EXPECT_EQ(nullptr, speakers->volume->callback.Get());
    EXPECT_EQ(nullptr, enumerator->client.Get());
}

TEST_F(EndpointVolumeBackendTest, OwnChangesAreReportedAfterTheCallNotDuringIt) {
    control->SetLevel(70);
    // Nothing has been reported although the call has returned; Take at the end of the test
    // receives both reports, in the order of the calls.
    EXPECT_TRUE(reports->SoFar().empty());
    EXPECT_FLOAT_EQ(0.7f, speakers->volume->scalar);
    EXPECT_EQ(70u, control->GetLevel());
    control->Mute(true);
    EXPECT_TRUE(control->IsMuted());
    EXPECT_EQ(70u, control->GetLevel());
    EXPECT_EQ((Reports{"level 70", "muted"}), reports->Take());
}

// The service calls from a thread of its own; the reports still come on the GUI thread, filtered.
TEST_F(EndpointVolumeBackendTest, ChangesFromTheServiceThreadAreFilteredAndPosted) {
    const DWORD guiThread = GetCurrentThreadId();
    DWORD reportingThread = 0;
    control->ConnectLevelChanged([&](unsigned) { reportingThread = GetCurrentThreadId(); });
    // Both kinds of filtering are covered. The first call changes mute and level, with 0.125
    // rounded up to 13; the second repeats it; the third moves the scalar to 0.13, which is still
    // 13. One report of each kind remains, mute first.
    std::thread service([&] {
        speakers->volume->ChangeFromOutside(0.125f, true);
        speakers->volume->ChangeFromOutside(0.125f, true);
        speakers->volume->ChangeFromOutside(0.13f, true);
    });
    // After the join all three notifications have been made, so Take cannot miss a late one, and
    // `speakers` is no longer used by two threads.
    service.join();
    EXPECT_EQ((Reports{"muted", "level 13"}), reports->Take());
    // The handler runs when the reports are delivered, not when the service calls, so the recorded
    // thread is the one that runs this test.
    EXPECT_EQ(guiThread, reportingThread);
}

TEST_F(EndpointVolumeBackendTest, LevelsBecomeScalarsAndBack) {
    const struct {
        unsigned level;
        float scalar;
    } cases[] = {{0, 0.0f}, {1, 0.01f}, {13, 0.13f}, {50, 0.5f}, {99, 0.99f}, {100, 1.0f}};
    // Values such as 0.13 have no exact float, so the scalar is compared with a tolerance, while
    // the level has to come back as exactly the number that was set.
    for (const auto& entry : cases) {
        control->SetLevel(entry.level);
        EXPECT_FLOAT_EQ(entry.scalar, speakers->volume->scalar) << entry.level;
        EXPECT_EQ(entry.level, control->GetLevel());
    }
}

TEST_F(EndpointVolumeBackendTest, LevelsAbove100AreRefusedAndChangeNothing) {
    // 101 is the first value beyond the range. The scalar still at 0.4 and the lack of reports
    // show that the refusal left no trace.
    ExpectFailure<VolumeControl::SetLevelError>([&] { control->SetLevel(101); }, E_INVALIDARG);
    EXPECT_FLOAT_EQ(0.4f, speakers->volume->scalar);
    EXPECT_TRUE(reports->Take().empty());
}

TEST_F(EndpointVolumeBackendTest, EachOperationRaisesItsOwnErrorWithTheSystemsFailure) {
    // The failure stays set for all four calls. The arguments are valid ones, so each error can
    // only come from the endpoint.
    speakers->volume->failure = E_ACCESSDENIED;
    ExpectFailure<VolumeControl::SetLevelError>([&] { control->SetLevel(10); }, E_ACCESSDENIED);
    ExpectFailure<VolumeControl::GetLevelError>([&] { control->GetLevel(); }, E_ACCESSDENIED);
    ExpectFailure<VolumeControl::MuteError>([&] { control->Mute(true); }, E_ACCESSDENIED);
    ExpectFailure<VolumeControl::IsMutedError>([&] { control->IsMuted(); }, E_ACCESSDENIED);
}

TEST(EndpointVolumeBackendCreation, FailuresLeaveNothingRegistered) {
    auto enumerator = MakeFake<FakeDeviceEnumerator>();
    enumerator->defaultDevice = MakeFake<FakeDevice>(L"speakers", 0.4f, false);
    // With the volume object failing, the constructor gets as far as reading the level, so its
    // error is GetLevelError and not CreateError.
    enumerator->defaultDevice->volume->failure = E_OUTOFMEMORY;
    // The first reading fails before registration and leaves as its own error.
    EXPECT_THROW(EndpointVolumeBackend{enumerator}, VolumeControl::GetLevelError);
    // Without a default output there is nothing to open, and this time the constructor raises
    // CreateError with the system's not-found code.
    enumerator->defaultDevice = nullptr;
    ExpectFailure<VolumeControl::CreateError>([&] { EndpointVolumeBackend{enumerator}; },
                                              HRESULT_FROM_WIN32(ERROR_NOT_FOUND));
    // Neither failed construction may leave its device watcher behind, as the object it would call
    // does not exist.
    EXPECT_EQ(nullptr, enumerator->client.Get());
}

TEST_F(EndpointVolumeBackendTest, FollowsANewDefaultOutput) {
    const auto headphones = Device(L"headphones", 0.7f, false);
    enumerator->ChangeDefault(headphones);
    EXPECT_TRUE(reports->SoFar().empty());  // the notification only posts
    EXPECT_EQ((Reports{"level 70"}), reports->Take());
    // The watch on the old output ends with the switch, and the new output gets the same full
    // session volume as the first one.
    EXPECT_EQ(nullptr, speakers->volume->callback.Get());
    EXPECT_EQ(1.0f, headphones->sessionVolume);

    control->SetLevel(20);
    EXPECT_FLOAT_EQ(0.2f, headphones->volume->scalar);
    EXPECT_FLOAT_EQ(0.4f, speakers->volume->scalar);
    // A change on the output left behind must not be reported: only the level set on the
    // headphones arrives, with no "level 90" and no "muted".
    speakers->volume->ChangeFromOutside(0.9f, true);
    EXPECT_EQ((Reports{"level 20"}), reports->Take());
}

// Mute first, as for any notification; only what differs from the last reports.
TEST_F(EndpointVolumeBackendTest, ANewDefaultReportsWhatDiffersFromTheLastReports) {
    // The switches build on each other. From level 40 unmuted, the first device differs in
    // nothing, the second only in mute, the third in both (unmuted, then 70), and the fourth only
    // in level.
    const struct {
        const wchar_t* id;
        float scalar;
        bool muted;
        Reports expected;
    } switches[] = {
        {L"same state", 0.4f, false, {}},
        {L"muted", 0.4f, true, {"muted"}},
        {L"both", 0.7f, false, {"unmuted", "level 70"}},
        {L"level", 0.5f, false, {"level 50"}},
    };
    for (const auto& next : switches) {
        enumerator->ChangeDefault(Device(next.id, next.scalar, next.muted));
        EXPECT_EQ(next.expected, reports->Take()) << next.id;
    }
}

TEST_F(EndpointVolumeBackendTest, OnlyTheConsoleRendererIsFollowed) {
    const struct {
        EDataFlow flow;
        ERole role;
    } others[] = {{eCapture, eConsole}, {eRender, eMultimedia}, {eRender, eCommunications}, {eAll, eConsole}};
    const auto headphones = Device(L"headphones", 0.7f, false);
    for (const auto& other : others) {
        // The fake's default really changes, so a backend that reacted to the wrong flow or role
        // would open the headphones. That makes the following checks able to fail.
        enumerator->defaultDevice = headphones;
        enumerator->client->OnDefaultDeviceChanged(other.flow, other.role, L"headphones");
        EXPECT_TRUE(reports->Take().empty());
        // The command shows which output is in use: the speakers take the 0.3 and the headphones
        // keep their 0.7.
        control->SetLevel(30);
        EXPECT_FLOAT_EQ(0.3f, speakers->volume->scalar);
        EXPECT_FLOAT_EQ(0.7f, headphones->volume->scalar);
        // Discards the report of the level just set, so that the next round starts with nothing
        // pending.
        reports->Take();
    }
}

TEST_F(EndpointVolumeBackendTest, WithoutAnOutputTheOperationsFailUntilOneAppears) {
    enumerator->UnplugDefault();
    // Losing the output is not a change of level or mute, so nothing is reported; the last
    // reported state, 40 and unmuted, stays the measure for the next output.
    EXPECT_TRUE(reports->Take().empty());
    const HRESULT notFound = HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
    ExpectFailure<VolumeControl::SetLevelError>([&] { control->SetLevel(10); }, notFound);
    ExpectFailure<VolumeControl::GetLevelError>([&] { control->GetLevel(); }, notFound);
    ExpectFailure<VolumeControl::MuteError>([&] { control->Mute(true); }, notFound);
    ExpectFailure<VolumeControl::IsMutedError>([&] { control->IsMuted(); }, notFound);

    // The new output has the level last reported before the loss, so only the mute differs and
    // only that is reported.
    enumerator->ChangeDefault(Device(L"headphones", 0.4f, true));
    EXPECT_EQ((Reports{"muted"}), reports->Take());
    EXPECT_EQ(40u, control->GetLevel());
}

// A missed notification costs one failed call at most: the next one opens the default anew.
TEST_F(EndpointVolumeBackendTest, TheNextOperationOpensADefaultThatCameWithoutNotice) {
    // Only the old device fails, and the default is swapped without calling the watcher, which is
    // how a missed notification looks to the backend.
    speakers->volume->failure = AUDCLNT_E_DEVICE_INVALIDATED;
    enumerator->defaultDevice = Device(L"headphones", 0.7f, false);
    ExpectFailure<VolumeControl::GetLevelError>([&] { control->GetLevel(); }, AUDCLNT_E_DEVICE_INVALIDATED);
    // The failed call made the backend let go of the old device, so this one opens the headphones
    // and reads 0.7. The new level is also reported, as after a switch that was announced.
    EXPECT_EQ(70u, control->GetLevel());
    EXPECT_EQ((Reports{"level 70"}), reports->Take());
}

// The user's own setting of this program's session is left alone when nothing changed.
TEST_F(EndpointVolumeBackendTest, ANewDefaultThatIsTheOutputInUseChangesNothing) {
    // Any value other than 1.0 will do. Opening an output sets the session to 1.0, so 0.3 still
    // being there afterwards proves that the output was not opened again.
    speakers->sessionVolume = 0.3f;
    enumerator->ChangeDefault(speakers);
    EXPECT_TRUE(reports->Take().empty());
    EXPECT_EQ(0.3f, speakers->sessionVolume);
    EXPECT_NE(nullptr, speakers->volume->callback.Get());
}

TEST_F(EndpointVolumeBackendTest, AnotherDeviceGoingAwayChangesNothing) {
    enumerator->client->OnDeviceRemoved(L"microphone");
    enumerator->client->OnDeviceStateChanged(L"microphone", DEVICE_STATE_DISABLED);
    // The id is that of the output in use, but the state is active, so this notice must not make
    // the backend let go of it either.
    enumerator->client->OnDeviceStateChanged(L"speakers", DEVICE_STATE_ACTIVE);
    EXPECT_TRUE(reports->Take().empty());
    EXPECT_NE(nullptr, speakers->volume->callback.Get());
    EXPECT_EQ(40u, control->GetLevel());
}

TEST_F(EndpointVolumeBackendTest, ReportsStillQueuedWhenTheBackendGoesAreDropped) {
    speakers->volume->ChangeFromOutside(0.9f, false);
    enumerator->ChangeDefault(Device(L"headphones", 0.7f, true));
    control.reset();
    MainLoop::RunPending();
    EXPECT_TRUE(reports->SoFar().empty());
}

// Names pass as UTF-8, characters beyond the 16-bit plane too; an output
// without a name is offered under its id.
TEST_F(EndpointVolumeBackendTest, OffersTheActiveOutputsInTheSystemsOrderWithTheDefaultMarked) {
    // The default stands second in the list, so the expected order shows that it is marked where
    // it is and not moved to the front.
    enumerator->activeOutputs = {Device(L"headphones", 0.7f, false, L"Kopfh\u00f6rer \U0001F3A7"), speakers,
                                 Device(L"{0.0.0.00000000}.{hdmi}", 0.5f, false)};
    // The bytes are the UTF-8 forms: c3 b6 for U+00F6, and f0 9f 8e a7 for U+1F3A7, which takes
    // two 16-bit units on the system's side.
    EXPECT_EQ((Outputs{{"headphones", "Kopfh\xc3\xb6rer \xf0\x9f\x8e\xa7", false},
                       {"speakers", "Speakers", true},
                       {"{0.0.0.00000000}.{hdmi}", "{0.0.0.00000000}.{hdmi}", false}}),
              control->GetOutputDevices());

    // A missing default does not stop the listing; the outputs are still offered, with none
    // marked.
    enumerator->defaultDevice = nullptr;
    for (const OutputDevice& output : control->GetOutputDevices()) EXPECT_FALSE(output.isDefault) << output.id;
    enumerator->activeOutputs.clear();
    // No outputs give an empty list and not an error; only a failing enumeration raises one.
    EXPECT_EQ(Outputs{}, control->GetOutputDevices());

    enumerator->listFailure = E_OUTOFMEMORY;
    ExpectFailure<VolumeControl::GetOutputDevicesError>([&] { control->GetOutputDevices(); }, E_OUTOFMEMORY);
}

// The system tells of the new default only later: the next step must not wait for it.
TEST_F(EndpointVolumeBackendTest, AChosenOutputIsControlledWhenTheCallReturns) {
    const auto headphones = Device(L"headphones", 0.7f, true);
    // An output can only be chosen while it is among the active ones, so the list has to be filled
    // first.
    enumerator->activeOutputs = {speakers, headphones};
    control->SetDefaultOutputDevice("headphones");
    // The system keeps a default for each role, and all three are set, so that no kind of program
    // stays on the old output.
    EXPECT_EQ((DefaultsSet{{L"headphones", eConsole}, {L"headphones", eMultimedia}, {L"headphones", eCommunications}}),
              policy->defaultsSet);
    EXPECT_TRUE(reports->SoFar().empty());
    // No message has been handled since the call, so the switch happened inside it and not in
    // answer to the notification.
    EXPECT_EQ("headphones", backend->ControlledOutputId());
    EXPECT_EQ(nullptr, speakers->volume->callback.Get());
    EXPECT_EQ(1.0f, headphones->sessionVolume);

    control->SetLevel(20);
    EXPECT_FLOAT_EQ(0.2f, headphones->volume->scalar);
    EXPECT_FLOAT_EQ(0.4f, speakers->volume->scalar);
    // As for any new default, then the step; the system's own notice adds nothing.
    EXPECT_EQ((Reports{"muted", "level 70", "level 20"}), reports->Take());
    // The default mark has moved with the choice. The headphones were made without a name and so
    // appear under their id.
    EXPECT_EQ((Outputs{{"speakers", "Speakers", false}, {"headphones", "headphones", true}}),
              control->GetOutputDevices());
}

TEST_F(EndpointVolumeBackendTest, ChoosingReportsWhatDiffersFromTheLastReports) {
    enumerator->activeOutputs = {speakers, Device(L"muted", 0.4f, true), Device(L"loud", 0.9f, false)};
    // Each choice is measured against the state the one before left. From 40 unmuted, "muted"
    // changes only the mute, "loud" changes both, and the return to the speakers changes only the
    // level, from 90 to 40.
    const struct {
        const char* id;
        Reports expected;
    } choices[] = {
        {"muted", {"muted"}},
        {"muted", {}},  // the output in use
        {"loud", {"unmuted", "level 90"}},
        {"speakers", {"level 40"}},
    };
    for (const auto& choice : choices) {
        // Cleared each time so that the count belongs to this choice alone: one entry for each of
        // the three roles, even when the output is already in use.
        policy->defaultsSet.clear();
        control->SetDefaultOutputDevice(choice.id);
        EXPECT_EQ(3u, policy->defaultsSet.size()) << choice.id;
        EXPECT_EQ(choice.id, backend->ControlledOutputId());
        EXPECT_EQ(choice.expected, reports->Take()) << choice.id;
    }
}

// Refused before anything changes: the output in use stays in use.
TEST_F(EndpointVolumeBackendTest, RefusedChoicesLeaveTheOutputInUse) {
    // The headphones are listed, so the last refusal gets past the search for the id and fails at
    // the policy call; the others fail because no output has that id.
    enumerator->activeOutputs = {speakers, Device(L"headphones", 0.7f, false)};
    const HRESULT notFound = HRESULT_FROM_WIN32(ERROR_NOT_FOUND);
    const struct {
        const char* id;
        HRESULT policyFailure;
        HRESULT expected;
    } refusals[] = {
        {"nowhere", S_OK, notFound},
        {"Speakers", S_OK, notFound},  // a name is no id
        {"", S_OK, notFound},
        {"head\xffphones", S_OK, notFound},  // not UTF-8
        {"headphones", E_ACCESSDENIED, E_ACCESSDENIED},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.id);
        policy->failure = refusal.policyFailure;
        ExpectFailure<VolumeControl::SetOutputDeviceError>([&] { control->SetDefaultOutputDevice(refusal.id); },
                                                           refusal.expected);
        // No role may have been changed, since a default set for only some of them would leave the
        // system split between two outputs.
        EXPECT_TRUE(policy->defaultsSet.empty());
        EXPECT_EQ("speakers", backend->ControlledOutputId());
        EXPECT_NE(nullptr, speakers->volume->callback.Get());
        EXPECT_TRUE(reports->Take().empty());
    }
    // Beyond the id and the callback, a real command shows that the speakers are still the output
    // being controlled.
    control->SetLevel(30);
    EXPECT_FLOAT_EQ(0.3f, speakers->volume->scalar);
    try {
        control->SetDefaultOutputDevice("nowhere");
    } catch (const VolumeControl::SetOutputDeviceError& error) {
        // The error also carries the id that was asked for, so a message can name the output that
        // could not be chosen.
        const Core::ErrorString* id = boost::get_error_info<NameInfo>(error);
        ASSERT_NE(nullptr, id);
        EXPECT_EQ("nowhere", id->View());
    }
}

}  // namespace
