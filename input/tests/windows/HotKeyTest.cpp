// SPDX-License-Identifier: GPL-3.0-or-later
// Thread hot keys on the system's own registration: a refused combination
// carries the system's error, and a WM_HOTKEY in the GUI thread's queue reaches
// the hot key through the message monitor's hook.
#include "core/windows/WindowsError.h"
#include "input/HotKey.h"
#include "testing/MainLoop.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

constexpr std::uint16_t CtrlAlt = Modifiers::Ctrl | Modifiers::Alt;
const KeySequence CtrlAltAdd(Modifiers(CtrlAlt), VirtualKey(VK_ADD));
const KeySequence CtrlAltShiftAdd(Modifiers(CtrlAlt | Modifiers::Shift), VirtualKey(VK_ADD));
const KeySequence CtrlAltD(Modifiers(CtrlAlt), VirtualKey('D'));

// What the system posts for a press of `sequence`: its flags in the low word,
// the key in the high word.
void PostPress(const HotKey& key, UINT flags, UINT virtualKey) {
    ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), WM_HOTKEY, static_cast<WPARAM>(key.GetRegistrationId()),
                                   MAKELPARAM(flags, virtualKey)));
}

}  // namespace

TEST(WindowsHotKeyTest, ATakenCombinationIsRefusedWithTheSystemsCode) {
    HotKey first(CtrlAltAdd);
    try {
        HotKey second(CtrlAltAdd);
        FAIL() << "the same combination was registered twice";
    } catch (const HotKey::RegisterError& error) {
        const auto* cause = dynamic_cast<const WinUtil::WindowsError*>(error.cause.get());
        ASSERT_TRUE(cause);
        EXPECT_EQ(static_cast<DWORD>(ERROR_HOTKEY_ALREADY_REGISTERED), cause->Code());  // 1409
    }
    // The refusal consumed no id.
    HotKey next(CtrlAltD);
    EXPECT_EQ(first.GetRegistrationId() + 1, next.GetRegistrationId());
}

TEST(WindowsHotKeyTest, AfterDestructionTheCombinationIsFreeAgain) {
    { HotKey first(CtrlAltAdd); }
    EXPECT_NO_THROW(HotKey again(CtrlAltAdd));
}

TEST(WindowsHotKeyTest, WmHotKeyReachesTheHotKeyOfItsWholeSequence) {
    HotKey add(CtrlAltAdd);
    HotKey shiftAdd(CtrlAltShiftAdd);
    int addPressed = 0;
    int shiftAddPressed = 0;
    const auto a = add.ConnectPressed([&] { ++addPressed; });
    const auto b = shiftAdd.ConnectPressed([&] { ++shiftAddPressed; });

    PostPress(add, MOD_CONTROL | MOD_ALT, VK_ADD);
    ASSERT_TRUE(MainLoop::RunUntil([&] { return addPressed == 1; }));
    MainLoop::SpinQuietly();
    EXPECT_EQ(1, addPressed);
    EXPECT_EQ(0, shiftAddPressed);

    PostPress(shiftAdd, MOD_CONTROL | MOD_ALT | MOD_SHIFT, VK_ADD);
    ASSERT_TRUE(MainLoop::RunUntil([&] { return shiftAddPressed == 1; }));
    EXPECT_EQ(1, addPressed);
}

TEST(WindowsHotKeyTest, AHandlerMayDestroyTheHotKeyThatFired) {
    auto key = std::make_unique<HotKey>(CtrlAltD);
    bool fired = false;
    key->ConnectPressed([&] {
        fired = true;
        key.reset();
    });
    PostPress(*key, MOD_CONTROL | MOD_ALT, 'D');
    ASSERT_TRUE(MainLoop::RunUntil([&] { return fired; }));
    EXPECT_FALSE(key);
    EXPECT_NO_THROW(HotKey again(CtrlAltD));
}
