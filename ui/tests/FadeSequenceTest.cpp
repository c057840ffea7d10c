// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FadeSequence.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// A host on simulated time: periodic timers fire as the clock is advanced,
// and everything the sequence asks for is recorded.
class SimulatedHost : public FadeSequence::Host {
public:
    SimulatedHost() : sequence(*this) {}

    // Starting an id that is already running replaces its entry, so its period counts afresh from
    // now. A second showing relies on this to restart the hold. The first tick comes one full
    // interval after the call.
    void StartTimer(FadeSequence::TimerId id, unsigned milliseconds) override {
        timers_[id] = Timer{milliseconds, now + milliseconds};
    }
    void StopTimer(FadeSequence::TimerId id) override { timers_.erase(id); }
    void ApplyAlpha(std::uint8_t alpha) override { applied.push_back(alpha); }
    void ShowWindow() override { visible = true; }
    // Only a hide that ends a visible period records its time, so a repeated hide cannot overwrite
    // the moment the tests compare against.
    void HideWindow() override {
        if (visible) hiddenAt = now;
        visible = false;
    }

    // Runs every tick due up to `until`, in time order.
    void AdvanceTo(unsigned until) {
        // Each pass looks for the earliest timer anew, because the tick handled in the pass before
        // may have started or stopped timers. When two are due at the same moment, the strict
        // comparison picks the lower id, which the map yields first.
        for (;;) {
            auto next = timers_.end();
            for (auto it = timers_.begin(); it != timers_.end(); ++it)
                if (it->second.due <= until && (next == timers_.end() || it->second.due < next->second.due)) next = it;
            if (next == timers_.end()) break;
            now = next->second.due;
            // The next due time is set and the id copied before the sequence is called. OnTimer
            // may stop this very timer, which erases the entry and leaves `next` dangling; if it
            // restarts the timer instead, StartTimer's due time must be the one that stays.
            next->second.due += next->second.interval;
            const FadeSequence::TimerId id = next->first;
            if (id == FadeSequence::FadeTimer) ++fadeTicks;
            sequence.OnTimer(id);
        }
        // The clock ends at `until` even if no tick fell there, so a timer started next counts
        // from that moment.
        now = until;
    }

    bool Running(FadeSequence::TimerId id) const { return timers_.count(id) != 0; }

    // Constructed before the members below it, so its constructor must not call back into the
    // host: the timer map and the records do not exist yet at that point.
    FadeSequence sequence;
    unsigned now = 0;
    bool visible = false;
    std::optional<unsigned> hiddenAt;
    std::vector<std::uint8_t> applied;
    // Counts only ticks delivered by AdvanceTo; a test that calls OnTimer directly does not change
    // it.
    int fadeTicks = 0;

private:
    struct Timer {
        unsigned interval;
        unsigned due;
    };
    std::map<FadeSequence::TimerId, Timer> timers_;
};

TEST(FadeSequenceTest, TransparencyMapsToBaseAlphaAndBack) {
    struct Case {
        int percent, alpha, back;
    };
    // The way back drops the fraction, so a round trip can lose one percent. 10 % gives 229.5,
    // expected as 230; back again, 25 * 100 / 255 is 9.8, expected as 9.
    const Case cases[] = {{0, 255, 0},   {10, 230, 9},  {20, 204, 20}, {30, 179, 29}, {40, 153, 40},
                          {50, 128, 49}, {60, 102, 60}, {70, 77, 69},  {75, 64, 74},  {100, 0, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(c.alpha, FadeSequence::AlphaFromTransparency(static_cast<std::uint8_t>(c.percent)));
        EXPECT_EQ(c.back, FadeSequence::TransparencyFromAlpha(static_cast<std::uint8_t>(c.alpha)));
    }
    EXPECT_EQ(100, FadeSequence::TransparencyFromAlpha(0));
    EXPECT_EQ(0, FadeSequence::TransparencyFromAlpha(255));
}

struct FadeCase {
    int baseAlpha;
    std::vector<std::uint8_t> fade;  // opacities applied after the hold, in order
    // Counted from 1 and including the tick that hides the window without applying an opacity: 153
    // fades through 15 values, 143 down to 3, and goes on tick 16.
    int hiddenOnTick;
};

// Both ends are included. The counter is an int so that it can drop below zero and end the loop:
// after 5 comes -5, where an unsigned byte would wrap round to 251.
std::vector<std::uint8_t> Steps(int from, int to) {
    std::vector<std::uint8_t> steps;
    for (int a = from; a >= to; a -= 10) steps.push_back(static_cast<std::uint8_t>(a));
    return steps;
}

TEST(FadeSequenceTest, AShowingHoldsForASecondThenFadesInStepsOfTen) {
    const FadeCase cases[] = {
        {153, Steps(143, 3), 16},  // the default transparency of 40 %
        {255, Steps(245, 5), 26},  // opaque
        {150, Steps(140, 10), 15},  // exactly divisible: 0 is never applied
        {20, {10}, 2},
        {10, {}, 1},
        {9, {}, 1},
        {1, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.baseAlpha);
        SimulatedHost host;
        host.sequence.SetBaseAlpha(static_cast<std::uint8_t>(c.baseAlpha));
        host.sequence.Show();
        EXPECT_TRUE(host.visible);
        EXPECT_EQ(std::vector<std::uint8_t>{static_cast<std::uint8_t>(c.baseAlpha)}, host.applied);
        // The last millisecond before the hold timer is due, so nothing but the base opacity may
        // have been applied.
        host.AdvanceTo(999);
        EXPECT_EQ(FadeSequence::State::Holding, host.sequence.GetState());
        EXPECT_EQ(1u, host.applied.size());
        // Well past the longest case, which starts at 255 and is hidden at 1000 + 26 * 50 = 2300
        // ms.
        host.AdvanceTo(5000);
        // The first entry is the base opacity set by Show, checked above; the fade begins with the
        // second.
        std::vector<std::uint8_t> fade(host.applied.begin() + 1, host.applied.end());
        EXPECT_EQ(c.fade, fade);
        EXPECT_FALSE(host.visible);
        EXPECT_EQ(FadeSequence::State::Hidden, host.sequence.GetState());
        EXPECT_EQ(c.hiddenOnTick, host.fadeTicks);
        ASSERT_TRUE(host.hiddenAt);
        // The fade timer starts when the hold ends at 1000 ms and ticks every 50 ms, so a base of
        // 153 is hidden at 1000 + 16 * 50 = 1800 ms.
        EXPECT_EQ(1000u + 50u * c.hiddenOnTick, *host.hiddenAt);
        EXPECT_FALSE(host.Running(FadeSequence::HoldTimer));
        EXPECT_FALSE(host.Running(FadeSequence::FadeTimer));
    }
}

TEST(FadeSequenceTest, ShowingAgainDuringTheFadeReturnsToBaseAlphaAndHoldsAnew) {
    SimulatedHost host;
    host.sequence.SetBaseAlpha(153);
    host.sequence.Show();
    host.AdvanceTo(1200);  // four fade steps: 143, 133, 123, 113
    EXPECT_EQ(113, host.sequence.GetCurrentAlpha());
    host.sequence.Show();
    EXPECT_EQ(153, host.applied.back());
    EXPECT_EQ(153, host.sequence.GetCurrentAlpha());
    EXPECT_FALSE(host.Running(FadeSequence::FadeTimer));
    // The second showing came at 1200 ms, so its hold lasts until 2200 ms and this is the last
    // moment before it ends.
    host.AdvanceTo(2199);
    EXPECT_EQ(153, host.applied.back());
    host.AdvanceTo(3000);
    // That makes 3000 ms, exactly where the clock was advanced to; ticks due at the target time
    // still run. Had the window not been hidden, the 0 would fail the comparison.
    EXPECT_EQ(2200u + 16 * 50, host.hiddenAt.value_or(0));
}

TEST(FadeSequenceTest, ShowingEveryHalfSecondKeepsItHeldUntilASecondAfterTheLast) {
    SimulatedHost host;
    host.sequence.SetBaseAlpha(153);
    // The gap is half the hold time, so each showing arrives before the hold can run out. The last
    // one at 5000 ms moves its end to 6000 ms, and the first fade step to 6050 ms.
    for (unsigned t = 0; t <= 5000; t += 500) {
        host.AdvanceTo(t);
        host.sequence.Show();
        EXPECT_TRUE(host.visible);
    }
    for (std::uint8_t alpha : host.applied) EXPECT_EQ(153, alpha);
    host.AdvanceTo(5999);
    EXPECT_EQ(FadeSequence::State::Holding, host.sequence.GetState());
    host.AdvanceTo(6050);
    EXPECT_EQ(143, host.applied.back());
    host.AdvanceTo(9000);
    EXPECT_EQ(6000u + 16 * 50, host.hiddenAt.value_or(0));
}

TEST(FadeSequenceTest, HidingStopsEverythingInAnyState) {
    // The first two moments fall within the hold, the third after two fade steps, so either timer
    // gets its turn at being the one to stop.
    for (unsigned at : {0u, 500u, 1100u}) {
        SCOPED_TRACE(at);
        SimulatedHost host;
        host.sequence.Show();
        host.AdvanceTo(at);
        host.sequence.Hide();
        EXPECT_FALSE(host.visible);
        EXPECT_FALSE(host.Running(FadeSequence::HoldTimer));
        EXPECT_FALSE(host.Running(FadeSequence::FadeTimer));
        const auto appliedBefore = host.applied.size();
        host.AdvanceTo(5000);
        EXPECT_EQ(appliedBefore, host.applied.size());
        EXPECT_EQ(FadeSequence::State::Hidden, host.sequence.GetState());
    }
}

TEST(FadeSequenceTest, ABaseAlphaChangedDuringAShowingAppliesToTheNextOne) {
    SimulatedHost host;
    host.sequence.SetBaseAlpha(153);
    host.sequence.Show();
    host.sequence.SetBaseAlpha(255);
    // One fade step after the hold. 143 shows that the fade still counts down from 153; starting
    // from the new base it would have been 245.
    host.AdvanceTo(1050);
    EXPECT_EQ(143, host.applied.back());
    host.sequence.Show();
    EXPECT_EQ(255, host.applied.back());
}

TEST(FadeSequenceTest, StrayTicksOfATimerThatIsNotRunningChangeNothing) {
    SimulatedHost host;
    // Ticks are handed straight to the sequence here, since the simulated clock delivers them only
    // for timers that are running.
    host.sequence.OnTimer(FadeSequence::HoldTimer);
    host.sequence.OnTimer(FadeSequence::FadeTimer);
    EXPECT_TRUE(host.applied.empty());
    EXPECT_FALSE(host.visible);
    host.sequence.Show();
    host.sequence.OnTimer(FadeSequence::FadeTimer);  // still holding
    EXPECT_EQ(1u, host.applied.size());
    EXPECT_EQ(FadeSequence::State::Holding, host.sequence.GetState());
}

TEST(FadeSequenceTest, StartsAtTheInitialAlphaBeforeAnyTransparencyIsSet) {
    SimulatedHost host;
    EXPECT_EQ(150, host.sequence.GetBaseAlpha());
    EXPECT_EQ(150, host.sequence.GetCurrentAlpha());
}

}  // namespace
