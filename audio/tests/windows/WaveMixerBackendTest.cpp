// SPDX-License-Identifier: GPL-3.0-or-later
// The waveform-audio mixer backend on the system's mixer device 0.
#include "audio/windows/WaveMixerBackend.h"

#include "audio/VolumeControl.h"
#include "audio/tests/windows/VolumeReports.h"
#include "testing/windows/Wine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// A second handle on mixer 0, to look at its master line as another program would.
class MixerLook {
public:
    MixerLook() {
        EXPECT_EQ(MMSYSERR_NOERROR, mixerOpen(&mixer_, 0, 0, 0, 0));
        line_.cbStruct = sizeof line_;
        EXPECT_EQ(MMSYSERR_NOERROR,
                  mixerGetLineInfoW(Object(), &line_, MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_DESTINATION));
    }
    ~MixerLook() { mixerClose(mixer_); }

    HMIXER Handle() const { return mixer_; }
    DWORD ControlId(DWORD type) const { return Control(type).dwControlID; }
    DWORD RawVolume() const {
        DWORD value = 0;
        MIXERCONTROLDETAILS details = Details(MIXERCONTROL_CONTROLTYPE_VOLUME, value);
        EXPECT_EQ(MMSYSERR_NOERROR,
                  mixerGetControlDetailsW(Object(), &details, MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE));
        return value;
    }
    // Sets a control as another program would.
    void Set(DWORD type, DWORD value) const {
        MIXERCONTROLDETAILS details = Details(type, value);
        EXPECT_EQ(MMSYSERR_NOERROR,
                  mixerSetControlDetails(Object(), &details, MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE));
    }

private:
    HMIXEROBJ Object() const { return reinterpret_cast<HMIXEROBJ>(mixer_); }
    MIXERCONTROLDETAILS Details(DWORD type, DWORD& value) const {
        MIXERCONTROLDETAILS details{};
        details.cbStruct = sizeof details;
        details.dwControlID = ControlId(type);
        details.cChannels = 1;
        details.cbDetails = sizeof value;
        details.paDetails = &value;
        return details;
    }
    MIXERCONTROLW Control(DWORD type) const {
        MIXERCONTROLW control{};
        MIXERLINECONTROLSW controls{};
        controls.cbStruct = sizeof controls;
        controls.dwLineID = line_.dwLineID;
        controls.dwControlType = type;
        controls.cControls = 1;
        controls.cbmxctrl = sizeof control;
        controls.pamxctrl = &control;
        EXPECT_EQ(MMSYSERR_NOERROR,
                  mixerGetLineControlsW(Object(), &controls, MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE));
        return control;
    }

    HMIXER mixer_ = nullptr;
    MIXERLINEW line_{};
};

class WaveMixerBackendTest : public testing::Test {
protected:
    WaveMixerBackend* backend = nullptr;
    std::unique_ptr<VolumeControl> control = [this] {
        auto created = std::make_unique<WaveMixerBackend>();
        backend = created.get();
        return std::make_unique<VolumeControl>(std::move(created));
    }();
    VolumeReports reports{*control};
    MixerLook look;

    // What the driver posts when a control of the mixer changes.
    static void PostControlChange(HMIXER mixer, DWORD controlId) {
        PostThreadMessageW(GetCurrentThreadId(), MM_MIXM_CONTROL_CHANGE, reinterpret_cast<WPARAM>(mixer), controlId);
    }
};

TEST_F(WaveMixerBackendTest, EveryLevelSurvivesTheRoundTrip) {
    for (const unsigned level : {0u, 1u, 13u, 37u, 50u, 99u, 100u}) {
        control->SetLevel(level);
        EXPECT_EQ(level, control->GetLevel());
    }
}

TEST_F(WaveMixerBackendTest, LevelsBecomeRawValuesOfTheFullRange) {
    control->SetLevel(50);
    EXPECT_EQ(32768u, look.RawVolume());
    control->SetLevel(150);
    EXPECT_EQ(65535u, look.RawVolume());
    EXPECT_EQ(100u, control->GetLevel());
}

TEST_F(WaveMixerBackendTest, MutingKeepsTheLevel) {
    control->SetLevel(40);
    control->Mute(true);
    EXPECT_TRUE(control->IsMuted());
    EXPECT_EQ(40u, control->GetLevel());
    control->Mute(false);
    EXPECT_FALSE(control->IsMuted());
}

// Every message for either control reports its state, changed or not,
// from the GUI thread's queue after the message was handled.
TEST_F(WaveMixerBackendTest, ControlChangeMessagesOfItsMixerAreReported) {
    control->SetLevel(30);
    control->Mute(true);
    reports.Take();
    const DWORD volume = look.ControlId(MIXERCONTROL_CONTROLTYPE_VOLUME);
    const DWORD mute = look.ControlId(MIXERCONTROL_CONTROLTYPE_MUTE);
    PostControlChange(backend->Handle(), volume);
    PostControlChange(backend->Handle(), volume);
    PostControlChange(backend->Handle(), mute);
    EXPECT_TRUE(reports.SoFar().empty());
    EXPECT_EQ((std::vector<std::string>{"level 30", "level 30", "muted"}), reports.Take());

    PostControlChange(look.Handle(), volume);
    PostControlChange(backend->Handle(), volume + mute + 100);
    EXPECT_TRUE(reports.Take().empty());
    control->Mute(false);
}

// Wine's own ntdll exports its version; Windows' does not.
// The mixer tells every handle opened with a callback window of a change to
// one of its controls, whoever made it, this backend included; the report
// follows that message, as after a hot key.
TEST_F(WaveMixerBackendTest, ChangesOnTheMixerAreReportedWhoeverMadeThem) {
    control->SetLevel(40);
    control->Mute(false);
    MainLoop::SpinQuietly();
    reports.Take();
    const struct {
        const char* who;
        std::function<void()> change;
        std::string report;
    } changes[] = {
        {"another handle sets the level", [&] { look.Set(MIXERCONTROL_CONTROLTYPE_VOLUME, 16384); }, "level 25"},
        {"another handle mutes", [&] { look.Set(MIXERCONTROL_CONTROLTYPE_MUTE, 1); }, "muted"},
        {"the backend sets the level", [&] { control->SetLevel(60); }, "level 60"},
        {"the backend unmutes", [&] { control->Mute(false); }, "unmuted"},
    };
    for (const auto& [who, change, report] : changes) {
        SCOPED_TRACE(who);
        change();
        const bool reported = MainLoop::RunUntil([&] { return !reports.SoFar().empty(); });
        if (!reported && RunsUnderWine()) GTEST_SKIP() << "Wine's mixer sends no control-change messages";
        ASSERT_TRUE(reported);
        EXPECT_EQ(report, reports.Take().back());
    }
}

}  // namespace
