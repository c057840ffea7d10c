// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VolumeCommands.h"
#include "audio/VolumeBackend.h"
#include "audio/VolumeControl.h"
#include "ui/ReportError.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// The commands report through ReportError; this binary links this one instead
// of the dialog, so the tests see what would have been shown.
namespace {
// Shared by the whole test program, so the fixture empties it before each test.
std::vector<std::string> reports;
}
// An entry is the message, a bar and the first line of the details, for example "Can't mute
// sound.|VolumeControl::MuteError". Details without a line break are taken whole, because find
// then returns npos and substr runs to the end.
void ReportError(const wxString& message, const Core::ErrorString& details) noexcept {
    reports.push_back(message.utf8_string() + "|" + std::string(details.View().substr(0, details.View().find('\n'))));
}

namespace {

// A backend that keeps its state in memory and can be told to fail.
class FakeBackend : public VolumeBackend {
public:
    unsigned level = 50;
    bool muted = false;
    bool failSetLevel = false;
    bool failMute = false;
    std::vector<std::string> calls;

    // The call is recorded before the failure is thrown, so a failed attempt still shows up in
    // calls while level keeps its old value.
    void SetLevel(unsigned value) override {
        calls.push_back("SetLevel " + std::to_string(value));
        if (failSetLevel) throw VolumeControl::SetLevelError();
        level = value;
    }
    unsigned GetLevel() override { return level; }
    bool IsMuted() override { return muted; }
    // Works like SetLevel: a failing call is listed but leaves muted as it was. Both directions
    // fail with the same MuteError.
    void Mute(bool value) override {
        calls.push_back(value ? "Mute" : "Unmute");
        if (failMute) throw VolumeControl::MuteError();
        muted = value;
    }
};

class VolumeCommandsTest : public testing::Test {
protected:
    // The raw pointer is taken before the move, since owned no longer holds the backend
    // afterwards. Through it the tests set up and inspect the state that the commands reach only
    // by way of the VolumeControl.
    VolumeCommandsTest() {
        auto owned = std::make_unique<FakeBackend>();
        backend = owned.get();
        volume.emplace(std::move(owned));
        reports.clear();
    }

    FakeBackend* backend;
    // Optional because the control can be made only once the backend exists, in the constructor's
    // body.
    std::optional<VolumeControl> volume;
};

TEST_F(VolumeCommandsTest, StepsAreClampedToTheScale) {
    // The rows cover steps that stop short of an end, land on it exactly and would pass it. From
    // 98 a step of 4 would give 102 and must stop at 100; from 3 it would give -1, which an
    // unsigned level can't hold, and must stop at 0.
    const struct {
        bool increase;
        unsigned from;
        int step;
        unsigned to;
    } cases[] = {
        {true, 98, 4, 100}, {true, 100, 4, 100}, {true, 0, 4, 4},  {true, 50, 50, 100},
        {false, 3, 4, 0},   {false, 4, 4, 0},    {false, 5, 4, 1}, {false, 100, 4, 96},
        {false, 0, 4, 0},
    };
    for (const auto& c : cases) {
        // The level is changed behind the control's back, so a command gets the right result only
        // if it works from the backend's current level.
        backend->level = c.from;
        if (c.increase) {
            IncVolumeCommand(c.step, *volume)();
        } else {
            DecVolumeCommand(c.step, *volume)();
        }
        EXPECT_EQ(c.to, backend->level) << (c.increase ? "+" : "-") << c.step << " from " << c.from;
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(VolumeCommandsTest, MouseFormStepsByOneWithShift) {
    // Both commands are built with a step of 4 and share one level, which goes 50, 54, 55, 54, 50.
    // Ctrl and Alt leave the step alone, as a hotkey combination may hold them down; Shift alone
    // reduces it to 1.
    IncVolumeCommand increase(4, *volume);
    DecVolumeCommand decrease(4, *volume);
    increase(Modifiers(Modifiers::Ctrl | Modifiers::Alt));
    EXPECT_EQ(54u, backend->level);
    increase(Modifiers(Modifiers::Ctrl | Modifiers::Alt | Modifiers::Shift));
    EXPECT_EQ(55u, backend->level);
    decrease(Modifiers(Modifiers::Shift));
    EXPECT_EQ(54u, backend->level);
    decrease(Modifiers(0));
    EXPECT_EQ(50u, backend->level);
}

TEST_F(VolumeCommandsTest, WhileMutedAStepOnlyUnmutes) {
    backend->muted = true;
    IncVolumeCommand(4, *volume)();
    EXPECT_FALSE(backend->muted);
    EXPECT_EQ(50u, backend->level);

    backend->muted = true;
    DecVolumeCommand(4, *volume)(Modifiers(Modifiers::Shift));
    EXPECT_FALSE(backend->muted);
    EXPECT_EQ(50u, backend->level);
    // No SetLevel appears at all, so the step is dropped rather than applied after unmuting or
    // sent as an unchanged 50.
    EXPECT_EQ((std::vector<std::string>{"Unmute", "Unmute"}), backend->calls);
}

TEST_F(VolumeCommandsTest, SetUnmutesThenSets) {
    backend->muted = true;
    SetVolumeCommand(30, *volume)();
    // Comparing the whole list also checks the order: the sound is unmuted first, then the level
    // is set.
    EXPECT_EQ((std::vector<std::string>{"Unmute", "SetLevel 30"}), backend->calls);
    EXPECT_FALSE(backend->muted);
    EXPECT_EQ(30u, backend->level);
}

TEST_F(VolumeCommandsTest, MuteTwiceReturnsToTheStartingState) {
    // One command object serves both starting states, so it has to go by the backend's state at
    // each call. Shift makes no difference to it.
    MuteSoundCommand mute(*volume);
    for (bool start : {false, true}) {
        backend->muted = start;
        mute();
        EXPECT_EQ(!start, backend->muted);
        mute(Modifiers(Modifiers::Shift));
        EXPECT_EQ(start, backend->muted);
    }
}

TEST_F(VolumeCommandsTest, EachCommandReportsWhatItCatches) {
    // The backend is unmuted at 50, so both steps have room to move and really reach SetLevel.
    // Mute failures are switched on only later, because the set command unmutes first and would
    // otherwise report a MuteError.
    backend->failSetLevel = true;
    IncVolumeCommand(4, *volume)();
    DecVolumeCommand(4, *volume)();
    SetVolumeCommand(100, *volume)();
    backend->failMute = true;
    MuteSoundCommand{*volume}();
    EXPECT_EQ((std::vector<std::string>{
                  "Can't increase volume level.|VolumeControl::SetLevelError",
                  "Can't decrease volume level.|VolumeControl::SetLevelError",
                  "Can't set volume level.|VolumeControl::SetLevelError",
                  "Can't mute sound.|VolumeControl::MuteError",
              }),
              reports);

    // A failed unmute stops the set and is reported with the set's own message.
    reports.clear();
    // The failed mute above left muted false, yet an Unmute is expected here: the set command
    // sends it without regard to the current state.
    backend->calls.clear();
    EXPECT_NO_THROW(SetVolumeCommand(10, *volume)());
    EXPECT_EQ((std::vector<std::string>{"Can't set volume level.|VolumeControl::MuteError"}), reports);
    EXPECT_EQ((std::vector<std::string>{"Unmute"}), backend->calls);
}

}  // namespace
