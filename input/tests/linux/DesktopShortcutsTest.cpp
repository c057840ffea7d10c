// SPDX-License-Identifier: GPL-3.0-or-later
// Runs with the real portal frontend in front of testing/linux/shortcuts-backend,
// which binds, refuses or binds other keys as each test asks it to.
#include "input/DesktopShortcuts.h"

#include "testing/MainLoop.h"

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The desktop is asked in a Wayland session only; this one names a display
// and never uses it.
const bool inWaylandSession = setenv("WAYLAND_DISPLAY", "wayland-sonari-test", 1) == 0;

// Calls the test backend's control interface; the reply, or nullptr on an error.
GVariant* Control(const char* method, GVariant* parameters = nullptr) {
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    GError* error = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.impl.portal.desktop.sonaritest",
                                                  "/org/sonari/TestShortcuts", "org.sonari.TestShortcuts", method,
                                                  parameters, nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
    if (error) {
        ADD_FAILURE() << method << ": " << error->message;
        g_error_free(error);
    }
    g_object_unref(bus);
    return reply;
}

void Call(const char* method, GVariant* parameters) {
    if (GVariant* reply = Control(method, parameters)) g_variant_unref(reply);
}

// How often the frontend has called the backend's method so far.
int CallsOf(const std::string& method) {
    GVariant* reply = Control("Calls");
    if (!reply) return 0;
    GVariant* calls = g_variant_get_child_value(reply, 0);
    int count = 0;
    for (gsize i = 0; i < g_variant_n_children(calls); ++i) {
        const char* call = nullptr;
        g_variant_get_child(calls, i, "&s", &call);
        count += method == call;
    }
    g_variant_unref(calls);
    g_variant_unref(reply);
    return count;
}

class DesktopShortcutsTest : public testing::Test {
protected:
    void Answer(const char* how) { Call("SetAnswer", g_variant_new("(s)", how)); }
    // Binds and waits until the desktop has answered with its list.
    void BindAndWait(const std::array<KeySequence, HotKeyCount>& keys = GetDefaultHotKeys()) {
        const int listed = CallsOf("ListShortcuts");
        shortcuts.Bind(keys);
        ASSERT_TRUE(MainLoop::RunUntil([&] { return CallsOf("ListShortcuts") > listed; }));
        ASSERT_TRUE(MainLoop::RunUntil([&] { return shortcuts.IsInUse(); }));
        MainLoop::RunPending();
    }

    std::vector<HotKeyIds> pressed;
    std::vector<std::vector<HotKeyIds>> unboundReports;
    DesktopShortcuts shortcuts{[this](HotKeyIds id) { pressed.push_back(id); },
                               [this](const std::vector<HotKeyIds>& unbound) { unboundReports.push_back(unbound); }};
};

TEST_F(DesktopShortcutsTest, EveryCommandIsBoundAndItsPressesArrive) {
    ASSERT_TRUE(inWaylandSession);
    Answer("bind");
    BindAndWait();
    EXPECT_TRUE(DesktopShortcuts::AnyInUse());
    const auto bound = DesktopShortcuts::BoundTriggers();
    EXPECT_EQ("Ctrl+Alt+KP_Add", bound[IncVolume].value_or("(unbound)"));
    EXPECT_EQ("Ctrl+Alt+KP_Multiply", bound[NextOutputDevice].value_or("(unbound)"));

    Call("Press", g_variant_new("(s)", "set-volume-30"));
    Call("Press", g_variant_new("(s)", "next-output-device"));
    ASSERT_TRUE(MainLoop::RunUntil([&] { return pressed.size() == 2; }));
    EXPECT_EQ(SetVolume30, pressed[0]);
    EXPECT_EQ(NextOutputDevice, pressed[1]);
    // The presses came through the frontend after its answer to the list.
    EXPECT_TRUE(unboundReports.empty());
}

// The desktop puts one command on a key of its choosing and leaves another
// without a key: both show, and the one left out is reported once.
TEST_F(DesktopShortcutsTest, KeysTheDesktopChoseAndCommandsItLeftOutAreKnown) {
    Answer("other");
    BindAndWait();
    const auto bound = DesktopShortcuts::BoundTriggers();
    EXPECT_EQ("Meta+Up", bound[IncVolume].value_or("(unbound)"));
    EXPECT_FALSE(bound[Exit].has_value());
    ASSERT_TRUE(MainLoop::RunUntil([&] { return !unboundReports.empty(); }));
    EXPECT_EQ((std::vector<std::vector<HotKeyIds>>{{Exit}}), unboundReports);

    Call("Press", g_variant_new("(s)", "exit"));  // has no key: nothing to press
    Call("Press", g_variant_new("(s)", "volume-up"));
    ASSERT_TRUE(MainLoop::RunUntil([&] { return !pressed.empty(); }));
    MainLoop::RunPending();
    EXPECT_EQ(std::vector<HotKeyIds>{IncVolume}, pressed);
}

// The user changes the keys in the desktop's own settings.
TEST_F(DesktopShortcutsTest, ChangesInTheDesktopsSettingsAreFollowed) {
    Answer("bind");
    BindAndWait();
    Call("Rebind", g_variant_new("(ss)", "exit", "Meta+X"));
    ASSERT_TRUE(MainLoop::RunUntil([] { return DesktopShortcuts::BoundTriggers()[Exit] == "Meta+X"; }));
    Call("Rebind", g_variant_new("(ss)", "mute", ""));
    ASSERT_TRUE(MainLoop::RunUntil([] { return !DesktopShortcuts::BoundTriggers()[MuteSound]; }));
    EXPECT_TRUE(unboundReports.empty()) << "a change made by the user is no answer to warn of";
}

// Edited hot keys are asked for again, with the new key as the preferred one.
TEST_F(DesktopShortcutsTest, EditedKeysAreAskedForAgain) {
    Answer("bind");
    BindAndWait();
    auto keys = GetDefaultHotKeys();
    keys[IncVolume] = KeySequence(Modifiers(Modifiers::Ctrl | Modifiers::Shift), VirtualKey(0x70));  // F1
    const int sessions = CallsOf("CreateSession");
    BindAndWait(keys);
    EXPECT_EQ(sessions + 1, CallsOf("CreateSession"));
    EXPECT_GE(CallsOf("Session.Close"), 1) << "the earlier session is closed";
    EXPECT_EQ("Ctrl+Shift+F1", DesktopShortcuts::BoundTriggers()[IncVolume].value_or("(unbound)"));
}

// The user cancels, or the desktop fails: the program's own hot keys stay
// the only ones, and nothing claims the desktop binds anything.
TEST_F(DesktopShortcutsTest, ARefusalLeavesTheShortcutsOutOfUse) {
    for (const char* how : {"refuse", "fail"}) {
        Answer(how);
        const int binds = CallsOf("BindShortcuts");
        shortcuts.Bind(GetDefaultHotKeys());
        ASSERT_TRUE(MainLoop::RunUntil([&] { return CallsOf("BindShortcuts") > binds; })) << how;
        MainLoop::SpinQuietly(200ms);
        EXPECT_FALSE(shortcuts.IsInUse()) << how;
        EXPECT_FALSE(DesktopShortcuts::AnyInUse()) << how;
        EXPECT_FALSE(DesktopShortcuts::BoundTriggers()[IncVolume].has_value()) << how;
        EXPECT_TRUE(unboundReports.empty()) << how;
    }
}

}  // namespace
