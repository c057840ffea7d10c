// SPDX-License-Identifier: GPL-3.0-or-later
// Without an X display: the errors and how each owner turns the one below
// into its own. The test runs with DISPLAY empty.
#include "input/HotKey.h"
#include "input/HotKeyList.h"
#include "input/MouseHook.h"
#include "input/SystemHotKeys.h"
#include "input/linux/X11Error.h"

#include <gtest/gtest.h>

namespace {

const KeySequence CtrlAltAdd(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey(0x6B));
const KeySequence CtrlAltLeftMouseButton(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey(0x01));

// Yields null both when the error carries no cause and when the cause is of another type, so one
// ASSERT_TRUE on the result covers both. It looks one level down only, not along the whole chain.
template <class Cause>
const Cause* CauseOf(const Core::Error& error) {
    return dynamic_cast<const Cause*>(error.cause.get());
}

// One missing display is seen from two levels. HotKey wraps UnavailableError in its own
// FatalError, and HotKeyList wraps that FatalError in turn; both attach the key sequence that was
// asked for.
TEST(NoDisplayTest, WithoutHotKeysAtAllTheErrorIsFatal) {
    try {
        HotKey hotKey(CtrlAltAdd);
        FAIL() << "registered without a display";
    } catch (const HotKey::FatalError& error) {
        EXPECT_STREQ("HotKey::FatalError", error.what());
        ASSERT_TRUE(boost::get_error_info<KeySequenceInfo>(error));
        EXPECT_EQ(CtrlAltAdd, *boost::get_error_info<KeySequenceInfo>(error));
        ASSERT_TRUE(CauseOf<SystemHotKeys::UnavailableError>(error));
    }
    try {
        HotKeyList list;
        list.Assign(DecVolume, CtrlAltAdd);
        FAIL() << "assigned without a display";
    } catch (const HotKeyList::FatalError& error) {
        EXPECT_TRUE(boost::get_error_info<KeySequenceInfo>(error));
        EXPECT_TRUE(CauseOf<HotKey::FatalError>(error));
    }
}

// The missing key symbol has to win over the missing display: a RegisterError is expected here,
// although every valid key gives a FatalError in this environment.
TEST(NoDisplayTest, AKeyWithoutSymbolIsARefusalNotAFailure) {
    try {
        HotKey hotKey(CtrlAltLeftMouseButton);
        FAIL() << "registered a mouse button as a key";
    } catch (const HotKey::RegisterError& error) {
        const auto* cause = CauseOf<Core::SystemError>(error);
        ASSERT_TRUE(cause);
        EXPECT_EQ(X11Error::NoKeySymbol, cause->Code());
        EXPECT_STREQ("The key has no X key symbol", cause->what());
    }
    // The list turns the refusal into a false return and leaves the id without a hot key. Only the
    // fatal kind leaves Assign as an exception, as the test above shows.
    HotKeyList list;
    EXPECT_FALSE(list.Assign(ShowOptions, CtrlAltLeftMouseButton));
    EXPECT_FALSE(list.GetHotKey(ShowOptions));
}

TEST(NoDisplayTest, TheListNamesTheIdInItsErrors) {
    HotKeyList list;
    // Arrays of HotKeyCount elements are indexed by id, so the count itself is the first value
    // past the valid ids.
    const auto outOfRange = static_cast<HotKeyIds>(HotKeyCount);
    const struct {
        const char* what;
        std::function<void()> call;
    } cases[] = {
        {"HotKeyList::AssignError", [&] { list.Assign(MuteSound, std::shared_ptr<HotKey>()); }},
        {"HotKeyList::RegisterError", [&] { list.Assign(outOfRange, CtrlAltLeftMouseButton); }},
        {"HotKeyList::ConnectError", [&] { list.ConnectPressed(outOfRange, [] {}); }},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            // ADD_FAILURE records the miss and goes on, where FAIL would return and leave the
            // remaining cases untried.
            ADD_FAILURE() << c.what << " not raised";
        } catch (const HotKeyList::Error& error) {
            EXPECT_STREQ(c.what, error.what());
            EXPECT_TRUE(boost::get_error_info<HotKeyIdInfo>(error)) << c.what;
            EXPECT_TRUE(error.cause) << c.what;
        } catch (const HotKeyList::ConnectError& error) {
            // ConnectError has a clause of its own because it must name the signal as well as the
            // id.
            EXPECT_STREQ(c.what, error.what());
            EXPECT_TRUE(boost::get_error_info<HotKeyIdInfo>(error));
            ASSERT_TRUE(boost::get_error_info<SignalNameInfo>(error));
            EXPECT_EQ("Pressed", boost::get_error_info<SignalNameInfo>(error)->View());
        }
    }
    // Reading with the same bad id is no error; the result is just empty.
    EXPECT_FALSE(list.GetHotKey(outOfRange));
}

TEST(NoDisplayTest, TheMouseHookFailsToBeCreatedAndTriesAgainNextTime) {
    // The second round shows that a failed creation leaves no instance behind: Instance() must
    // throw again, not hand out a hook that was never set up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            MouseHook::Instance();
            FAIL() << "a mouse hook without a display";
        } catch (const MouseHook::CreateError& error) {
            EXPECT_STREQ("MouseHook::CreateError", error.what());
            EXPECT_TRUE(error.cause);
        }
    }
}

}  // namespace
