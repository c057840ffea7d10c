// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/VolumeControl.h"
#include "audio/testing/FakeVolumeBackend.h"
#include "core/ErrorInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Tests the volume control on top of a fake backend that the fixture hands over to it. Operations
// go through the control into the fake, which queues its reports, and listeners hear nothing until
// the test calls DeliverReports. Separate tests cover the order of destruction, the error classes
// and connections that fail while their slot is copied.
class VolumeControlTest : public testing::Test {
protected:
    VolumeControlTest() {
        auto backend = std::make_unique<FakeVolumeBackend>(30, false);
        // Taken before the move empties backend. The control owns the fake from then on, so this
        // pointer is valid only as long as volume lives.
        fake = backend.get();
        volume = std::make_unique<VolumeControl>(std::move(backend));
    }

    FakeVolumeBackend* fake;
    std::unique_ptr<VolumeControl> volume;
    std::vector<std::string> heard;
};

TEST_F(VolumeControlTest, OperationsAreForwardedAndReportedOnlyThroughTheBackend) {
    volume->ConnectLevelChanged([&](unsigned level) { heard.push_back("level " + std::to_string(level)); });
    volume->ConnectSoundMuted([&](bool muted) { heard.push_back(muted ? "muted" : "unmuted"); });

    volume->SetLevel(40);
    EXPECT_EQ(40u, volume->GetLevel());
    volume->Mute(true);
    EXPECT_TRUE(volume->IsMuted());
    EXPECT_EQ(40u, volume->GetLevel());
    EXPECT_TRUE(heard.empty()) << "nothing is emitted from inside the operations";

    // Queued behind the two changes made above, so one delivery reports 40, the mute and then 70.
    fake->ChangeLevelFromOutside(70);
    fake->DeliverReports();
    EXPECT_EQ((std::vector<std::string>{"level 40", "muted", "level 70"}), heard);
}

TEST_F(VolumeControlTest, ListenersRunInConnectionOrder) {
    for (const char* name : {"tray", "display", "sound"}) {
        // The name is captured by value because the loop variable is gone by the time the reports
        // are delivered.
        volume->ConnectLevelChanged([&, name](unsigned) { heard.push_back(std::string(name) + " level"); });
        volume->ConnectSoundMuted([&, name](bool) { heard.push_back(std::string(name) + " mute"); });
    }
    // The mute is queued first, so all three mute listeners run before the first level listener.
    fake->ChangeMuteFromOutside(true);
    fake->ChangeLevelFromOutside(10);
    fake->DeliverReports();
    EXPECT_EQ((std::vector<std::string>{"tray mute", "display mute", "sound mute", "tray level", "display level",
                                        "sound level"}),
              heard);
}

TEST_F(VolumeControlTest, BackendErrorsPassUnchanged) {
    // The flags follow the order in Failing: setLevel, getLevel, isMuted, mute.
    fake->failing = {true, true, true, true};
    EXPECT_THROW(volume->SetLevel(1), VolumeControl::SetLevelError);
    EXPECT_THROW(volume->GetLevel(), VolumeControl::GetLevelError);
    EXPECT_THROW(volume->IsMuted(), VolumeControl::IsMutedError);
    EXPECT_THROW(volume->Mute(true), VolumeControl::MuteError);
}

TEST_F(VolumeControlTest, ADisconnectedListenerHearsNothingMore) {
    auto connection = volume->ConnectLevelChanged([&](unsigned level) { heard.push_back(std::to_string(level)); });
    fake->ChangeLevelFromOutside(1);
    fake->DeliverReports();
    connection.disconnect();
    // This report is still queued and delivered, but no slot is left to record it.
    fake->ChangeLevelFromOutside(2);
    fake->DeliverReports();
    EXPECT_EQ(std::vector<std::string>{"1"}, heard);
}

// The backend goes first, so a backend that reports while it is torn down
// still finds the signals in place.
class ReportingOnDestruction : public FakeVolumeBackend {
public:
    // Runs before the base class destructors, so the notifying part of the object is still whole.
    ~ReportingOnDestruction() override { NotifyLevelChanged(99); }
};

TEST(VolumeControlLifetimeTest, TheBackendIsDeletedBeforeTheSignals) {
    // Lives outside the inner scope, because the listener writes to it while the control is being
    // destroyed.
    std::vector<unsigned> heard;
    {
        VolumeControl volume(std::make_unique<ReportingOnDestruction>());
        volume.ConnectLevelChanged([&](unsigned level) { heard.push_back(level); });
    }
    EXPECT_EQ(std::vector<unsigned>{99}, heard);
}

TEST(VolumeControlErrorTest, ErrorsNameTheirClasses) {
    EXPECT_STREQ("VolumeControl::CreateError", VolumeControl::CreateError().what());
    EXPECT_STREQ("VolumeControl::SetLevelError", VolumeControl::SetLevelError().what());
    EXPECT_STREQ("VolumeControl::ConnectError", VolumeControl::ConnectError().what());
    EXPECT_STREQ("VolumeControl::FatalError", VolumeControl::FatalError().what());
    const VolumeControl::GetLevelError error;
    EXPECT_NE(nullptr, dynamic_cast<const VolumeControl::Error*>(&error));
    // Going through Core::Error first makes the dynamic_cast look at the object's real type at run
    // time.
    EXPECT_NE(nullptr, dynamic_cast<const Core::FatalError*>(&static_cast<const Core::Error&>(VolumeControl::FatalError())));
}

}  // namespace

namespace {

// Copies fine until armed, then fails the way a full heap would.
struct FailingCopy {
    explicit FailingCopy(const bool* armed) : armed(armed) {}
    // Copies share the caller's flag through the pointer, so arming it also affects copies that
    // were made earlier. The flag must outlive them all.
    FailingCopy(const FailingCopy& other) : armed(other.armed) {
        if (*armed) throw std::length_error("no room for the slot");
    }
    template <class Argument>
    void operator()(Argument) const {}
    const bool* armed;
};

// Connects a slot whose copying throws, and expects a ConnectError that carries the signal's name
// and wraps the original length_error as its cause.
template <class Slot, class Connect>
void ExpectConnectErrorNaming(const char* signalName, Connect connect) {
    bool armed = false;
    const Slot slot{FailingCopy(&armed)};
    // Armed only now, since building the slot copies the functor too. The first copy that can
    // throw is then one made during connect.
    armed = true;
    try {
        connect(slot);
        ADD_FAILURE() << "connecting did not fail";
    } catch (const VolumeControl::ConnectError& error) {
        const Core::ErrorString* name = boost::get_error_info<SignalNameInfo>(error);
        // Leaves the helper when no name is attached, as the next line dereferences it.
        ASSERT_NE(nullptr, name);
        EXPECT_EQ(signalName, name->View());
        EXPECT_NE(nullptr, dynamic_cast<const Core::ThirdPartyErrorWrapper<std::length_error>*>(error.cause.get()));
    }
}

TEST(VolumeControlConnectTest, AFailedConnectionNamesItsSignal) {
    VolumeControl volume(std::make_unique<FakeVolumeBackend>());
    // The lambda takes the slot by reference, so it adds no copy of its own that could throw ahead
    // of the control's code.
    ExpectConnectErrorNaming<VolumeControl::LevelChangedSignal::slot_type>(
        "LevelChanged", [&](const auto& slot) { volume.ConnectLevelChanged(slot); });
    ExpectConnectErrorNaming<VolumeControl::SoundMutedSignal::slot_type>(
        "SoundMuted", [&](const auto& slot) { volume.ConnectSoundMuted(slot); });
}

}  // namespace
