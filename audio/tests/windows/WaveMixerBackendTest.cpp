// SPDX-License-Identifier: GPL-3.0-or-later
// The waveform-audio mixer backend on the system's mixer device 0.
#include "audio/windows/WaveMixerBackend.h"

#include "audio/VolumeControl.h"
#include "audio/tests/windows/VolumeReports.h"

#include <gtest/gtest.h>

#include <memory>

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
        MIXERCONTROLDETAILS details{};
        details.cbStruct = sizeof details;
        details.dwControlID = ControlId(MIXERCONTROL_CONTROLTYPE_VOLUME);
        details.cChannels = 1;
        details.cbDetails = sizeof value;
        details.paDetails = &value;
        EXPECT_EQ(MMSYSERR_NOERROR,
                  mixerGetControlDetailsW(Object(), &details, MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE));
        return value;
    }

private:
    HMIXEROBJ Object() const { return reinterpret_cast<HMIXEROBJ>(mixer_); }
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

}  // namespace
