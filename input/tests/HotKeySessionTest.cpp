// SPDX-License-Identifier: GPL-3.0-or-later
// Hot keys against a real X server, pressed with xdotool like a user would.
#include "input/HotKey.h"
#include "input/HotKeyList.h"
#include "input/SystemHotKeys.h"
#include "input/linux/X11Error.h"
#include "input/tests/OtherClient.h"
#include "testing/MainLoop.h"
#include "testing/Shell.h"

#include <gtest/gtest.h>

#include <X11/X.h>

#include <memory>
#include <string>

namespace {

using MainLoop::RunUntil;
using MainLoop::SpinQuietly;

// Registers hot keys through HotKeyList and HotKey, presses them with xdotool and checks which
// signals fire, how often, and which combinations stay closed to other X clients. A press comes
// back from the server some time later, so the tests that press keys run the main loop with
// RunUntil until a count is reached and only then compare exact values. PressCounter listens to
// every id and both smooth signals, so a press that fires the wrong one shows up too. Key grabs
// are shared by the whole server, so the lifetimes of the objects in a test are part of what it
// checks.
constexpr std::uint16_t CtrlAlt = Modifiers::Ctrl | Modifiers::Alt;
const KeySequence CtrlAltAdd(Modifiers(CtrlAlt), VirtualKey(0x6B));
const KeySequence CtrlAltSubtract(Modifiers(CtrlAlt), VirtualKey(0x6D));
const KeySequence CtrlAltShiftAdd(Modifiers(CtrlAlt | Modifiers::Shift), VirtualKey(0x6B));
const KeySequence CtrlAltD(Modifiers(CtrlAlt), VirtualKey(0x44));

// Counts the presses of each id and of the two smooth signals.
struct PressCounter {
    // The slots keep the address of this object, so it has to stay where it was built for as long
    // as it is connected.
    explicit PressCounter(HotKeyList& list) {
        for (std::size_t id = 0; id < HotKeyCount; ++id)
            connections.push_back(list.ConnectPressed(static_cast<HotKeyIds>(id), [this, id] { ++pressed[id]; }));
        connections.push_back(list.ConnectSmoothIncVolumePressed([this] { ++smoothInc; }));
        connections.push_back(list.ConnectSmoothDecVolumePressed([this] { ++smoothDec; }));
    }
    int pressed[HotKeyCount] = {};
    int smoothInc = 0;
    int smoothDec = 0;
    // Declared last and therefore destroyed first: the slots are disconnected before the counters
    // they write to go away.
    std::vector<boost::signals2::scoped_connection> connections;
};

// The server's video-mode actions sit on Ctrl+Alt+KP_Add and KP_Subtract in
// the standard map and swallow those presses; the option removes them.
class HotKeyKeymapTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ASSERT_TRUE(Shell(std::string("setxkbmap -layout us -option ") + GetParam())); }
    // With no name after it, -option clears the options in force, so the one set for this test
    // does not reach the next.
    void TearDown() override { Shell("setxkbmap -layout us -option"); }
};

// Only the two plain sequences are assigned, yet the steps with Shift must fire the smooth
// signals: assigning a volume step also takes its Shift variant. A grab in X matches the exact
// modifier state, locks included, which is why the same keys are pressed again with Num Lock and
// Caps Lock on.
TEST_P(HotKeyKeymapTest, EachPressFiresItsIdOnceWhateverTheLocks) {
    HotKeyList list;
    PressCounter count(list);
    ASSERT_TRUE(list.Assign(IncVolume, CtrlAltAdd));
    ASSERT_TRUE(list.Assign(DecVolume, CtrlAltSubtract));

    // Each press is followed by a different one, so a late duplicate of the
    // first would be counted before the wait for the second ends.
    struct Step {
        const char* keys;
        // Running totals since the start of the test, not the presses of this step alone.
        int inc, dec, smoothInc, smoothDec;
    };
    // A lock key toggles, so its state carries over to later rows: Num Lock is on from the third
    // row, Caps Lock joins it in the fifth, and the seventh turns both off.
    const Step steps[] = {
        {"ctrl+alt+KP_Add", 1, 0, 0, 0},
        {"ctrl+alt+KP_Subtract", 1, 1, 0, 0},
        {"Num_Lock ctrl+alt+KP_Add", 2, 1, 0, 0},  // Num Lock on
        {"ctrl+alt+KP_Subtract", 2, 2, 0, 0},
        {"Caps_Lock ctrl+alt+shift+KP_Add", 2, 2, 1, 0},  // and Caps Lock on
        {"ctrl+alt+shift+KP_Subtract", 2, 2, 1, 1},
        {"Num_Lock Caps_Lock ctrl+alt+KP_Add", 3, 2, 1, 1},  // both off again
        {"ctrl+alt+KP_Subtract", 3, 3, 1, 1},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(Shell(std::string("xdotool key ") + step.keys)) << step.keys;
        // Waits for the sum of the four counters, so a press that fires the wrong signal ends the
        // wait as well, and the comparisons below then tell which counter is off. The third row,
        // for example, waits for 2 + 1 + 0 + 0 = 3 signals.
        EXPECT_TRUE(RunUntil([&] {
            return count.pressed[IncVolume] + count.pressed[DecVolume] + count.smoothInc + count.smoothDec >=
                   step.inc + step.dec + step.smoothInc + step.smoothDec;
        })) << step.keys;
        EXPECT_EQ(step.inc, count.pressed[IncVolume]) << step.keys;
        EXPECT_EQ(step.dec, count.pressed[DecVolume]) << step.keys;
        EXPECT_EQ(step.smoothInc, count.smoothInc) << step.keys;
        EXPECT_EQ(step.smoothDec, count.smoothDec) << step.keys;
    }
}

TEST_P(HotKeyKeymapTest, EveryDefaultRegistersAndFiresItsOwnId) {
    HotKeyList list;
    PressCounter count(list);
    for (std::size_t id = 0; id < HotKeyCount; ++id)
        ASSERT_TRUE(list.Assign(static_cast<HotKeyIds>(id), GetDefaultHotKeys()[id])) << id;

    const std::pair<HotKeyIds, const char*> presses[] = {
        {SetVolume10, "ctrl+alt+1"}, {SetVolume50, "ctrl+alt+5"}, {SetVolume90, "ctrl+alt+9"},
        {SetVolume100, "ctrl+alt+0"}, {ShowOptions, "ctrl+alt+o"}, {Exit, "ctrl+alt+z"},
        {IncVolume, "ctrl+alt+KP_Add"},
    };
    int expected[HotKeyCount] = {};
    for (const auto& [id, keys] : presses) {
        // Raised before the press, so the wait below has the new total as its goal.
        ++expected[id];
        ASSERT_TRUE(Shell(std::string("xdotool key ") + keys));
        EXPECT_TRUE(RunUntil([&] { return count.pressed[id] >= expected[id]; })) << keys;
    }
    // Ids that were not pressed are expected to be at 0, so this also finds a press that fired a
    // second id besides its own.
    for (std::size_t id = 0; id < HotKeyCount; ++id) EXPECT_EQ(expected[id], count.pressed[id]) << id;
}

// The parameter cannot serve as the test's name itself: Google Test does not accept the colon in
// srvrkeys:none.
INSTANTIATE_TEST_SUITE_P(Keymaps, HotKeyKeymapTest, testing::Values("", "srvrkeys:none"),
                         [](const auto& info) { return std::string(*info.param ? "ServerKeysOff" : "StandardMap"); });

TEST(HotKeySessionTest, ACombinationAnotherClientHoldsIsRefusedQuietly) {
    // Declared before the list, so the other client keeps its grab until the list is gone.
    OtherClient holder({"hold", "KP_Add", "ctrl+alt"});
    ASSERT_EQ("grabbed", holder.Answer());

    HotKeyList list;
    // Starts as true, so the check for false below passes only if Assign really returned false.
    bool assigned = true;
    EXPECT_NO_THROW(assigned = list.Assign(IncVolume, CtrlAltAdd));
    EXPECT_FALSE(assigned);
    EXPECT_FALSE(list.GetHotKey(IncVolume));

    // The refusal is the X server's BadAccess, kept as the cause.
    try {
        HotKey refused(CtrlAltAdd);
        FAIL() << "registered a combination another client holds";
    } catch (const HotKey::RegisterError& error) {
        // The cast yields null for a cause of another type, and the assertion then ends the test
        // before the pointer is used.
        const auto* cause = dynamic_cast<const Core::SystemError*>(error.cause.get());
        ASSERT_TRUE(cause);
        EXPECT_EQ(BadAccess, cause->Code());
        EXPECT_TRUE(boost::get_error_info<KeySequenceInfo>(error));
    }
}

// The X server lets a client repeat its own grab without an error, so this refusal cannot come
// from the server. The cause must be the program's own AlreadyRegistered code, not BadAccess.
TEST(HotKeySessionTest, ASecondHotKeyForAHeldSequenceRaisesAndConsumesNoId) {
    HotKey first(CtrlAltAdd);
    try {
        HotKey second(CtrlAltAdd);
        FAIL() << "the same sequence was registered twice";
    } catch (const HotKey::RegisterError& error) {
        const auto* cause = dynamic_cast<const Core::SystemError*>(error.cause.get());
        ASSERT_TRUE(cause);
        EXPECT_EQ(X11Error::AlreadyRegistered, cause->Code());
    }
    {
        OtherClient holder({"hold", "KP_Subtract", "ctrl+alt"});
        ASSERT_EQ("grabbed", holder.Answer());
        EXPECT_THROW(HotKey refusedByServer(CtrlAltSubtract), HotKey::RegisterError);
    }
    // Code 0x01 is a mouse button and has no key symbol, so there is no key that could be grabbed.
    EXPECT_THROW(HotKey noSymbol(KeySequence(Modifiers(CtrlAlt), VirtualKey(0x01))), HotKey::RegisterError);

    HotKey next(CtrlAltD);
    // Three registrations failed since the first one. Had each used up a number, the difference
    // would be 4 instead of 1.
    EXPECT_EQ(first.GetRegistrationId() + 1, next.GetRegistrationId());
}

TEST(HotKeySessionTest, ReplacingIdOnesHotKeyKeepsItsCommandWorking) {
    HotKeyList list;
    ASSERT_TRUE(list.Assign(DecVolume, CtrlAltSubtract));
    int decreases = 0;
    // The handler is connected to the list and not to the HotKey object, which is why it must
    // still run after that object is replaced.
    boost::signals2::scoped_connection command = list.ConnectPressed(DecVolume, [&] { ++decreases; });

    list.Assign(DecVolume, std::make_shared<HotKey>(CtrlAltD));
    EXPECT_EQ(CtrlAltD, list.GetHotKey(DecVolume)->GetKeySequence());
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+d"));
    EXPECT_TRUE(RunUntil([&] { return decreases == 1; }));

    // The old sequence and its Shift variant are free again; the new Shift variant is taken.
    EXPECT_TRUE(OtherClientCanGrab("KP_Subtract", "ctrl+alt"));
    EXPECT_TRUE(OtherClientCanGrab("KP_Subtract", "ctrl+alt+shift"));
    EXPECT_FALSE(OtherClientCanGrab("d", "ctrl+alt+shift"));
}

TEST(HotKeySessionTest, ASequenceWithShiftForIdZeroDrivesTheSmoothStep) {
    HotKeyList list;
    PressCounter count(list);
    // The refusal does not take back the Shift variant, so the press below still reaches the
    // smooth signal while the plain one stays at 0.
    EXPECT_FALSE(list.Assign(IncVolume, CtrlAltShiftAdd));  // its own Shift variant took it first
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+shift+KP_Add"));
    EXPECT_TRUE(RunUntil([&] { return count.smoothInc == 1; }));
    EXPECT_EQ(0, count.pressed[IncVolume]);
}

TEST(HotKeySessionTest, AReportedPressIsRecognisedByItsWholeSequence) {
    HotKey hotKey(CtrlAltD);
    int presses = 0;
    boost::signals2::scoped_connection counting = hotKey.ConnectPressed([&] { ++presses; });
    const Modifiers ctrlAlt(Modifiers::Ctrl | Modifiers::Alt);
    // Of the four reports, the first has Shift too many and the second another key, so only the
    // last two count. No wait follows: the handlers must have run when ReportPressed returns.
    SystemHotKeys::ReportPressed(KeySequence(Modifiers(ctrlAlt.Value() | Modifiers::Shift), VirtualKey(0x44)));
    SystemHotKeys::ReportPressed(KeySequence(ctrlAlt, VirtualKey(0x45)));
    SystemHotKeys::ReportPressed(KeySequence(ctrlAlt, VirtualKey(0x44)));
    SystemHotKeys::ReportPressed(CtrlAltD);
    EXPECT_EQ(2, presses);
}

TEST(HotKeySessionTest, WinIsTheModifierThatHoldsSuper) {
    HotKey hotKey(KeySequence(Modifiers(Modifiers::Win | Modifiers::Alt), VirtualKey(0x4B)));  // Win + Alt + K
    int presses = 0;
    boost::signals2::scoped_connection counting = hotKey.ConnectPressed([&] { ++presses; });
    ASSERT_TRUE(Shell("xdotool key super+alt+k alt+k super+alt+k"));
    EXPECT_TRUE(RunUntil([&] { return presses >= 2; }));
    // If alt+k fired by mistake, the wait could already end at the second signal with a third
    // still to come, so the loop runs on before the exact count.
    SpinQuietly();
    EXPECT_EQ(2, presses);
}

TEST(HotKeySessionTest, AHandlerMayDestroyTheHotKeyThatFired) {
    auto hotKey = std::make_shared<HotKey>(CtrlAltD);
    bool fired = false;
    // Captures the pointer by reference, so the reset drops the only owner while the signal is
    // still being emitted. A copy in the handler would keep the hot key alive.
    hotKey->ConnectPressed([&] {
        fired = true;
        hotKey.reset();
    });
    ASSERT_TRUE(Shell("xdotool key ctrl+alt+d"));
    EXPECT_TRUE(RunUntil([&] { return fired; }));
    EXPECT_FALSE(hotKey);
    EXPECT_TRUE(OtherClientCanGrab("d", "ctrl+alt"));
}

TEST(HotKeySessionTest, AfterTheListIsGoneAnotherClientCanGrabEveryCombination) {
    {
        HotKeyList list;
        for (std::size_t id = 0; id < HotKeyCount; ++id)
            ASSERT_TRUE(list.Assign(static_cast<HotKeyIds>(id), GetDefaultHotKeys()[id]));
        // Shows that the grabs are really in place; without this, the successful grabs after the
        // block would prove nothing.
        EXPECT_FALSE(OtherClientCanGrab("KP_Add", "ctrl+alt"));
        EXPECT_FALSE(OtherClientCanGrab("KP_Add", "ctrl+alt+shift"));
    }
    const char* keys[] = {"KP_Add", "KP_Subtract", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "KP_0", "o", "z"};
    for (const char* key : keys) EXPECT_TRUE(OtherClientCanGrab(key, "ctrl+alt")) << key;
    EXPECT_TRUE(OtherClientCanGrab("KP_Add", "ctrl+alt+shift"));
    EXPECT_TRUE(OtherClientCanGrab("KP_Subtract", "ctrl+alt+shift"));
}

}  // namespace
