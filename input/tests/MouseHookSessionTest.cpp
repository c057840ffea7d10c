// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse hook against a real X server: xdotool turns the wheel and clicks
// over a window of the test's own, which tells what reached it.
#include "input/MouseHook.h"
#include "testing/MainLoop.h"
#include "testing/Shell.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using MainLoop::RunUntil;
using MainLoop::SpinQuietly;

// Sends real wheel turns and clicks with xdotool and compares two records: the signals fired by
// MouseHook and the button events that reach a window lying under the pointer. The window has an X
// connection of its own and is read by polling its queue, while the signals arrive through the
// main loop. The fixture sets the shared hook to Ctrl+Alt before each test and gathers signals in
// events_, which tests clear between phases. Buttons follow the X numbering: 1 left, 2 middle, 3
// right, 4 wheel up, 5 wheel down.
constexpr std::uint16_t C = Modifiers::Ctrl, A = Modifiers::Alt, S = Modifiers::Shift;

// A window covering the screen, under the pointer wherever it is, that records
// the button presses it receives.
class TestWindow {
public:
    TestWindow() : display_(XOpenDisplay(nullptr)) {
        const int screen = DefaultScreen(display_);
        XSetWindowAttributes attributes{};
        // Keeps a window manager from moving, resizing or framing the window, so it really covers
        // the screen.
        attributes.override_redirect = True;
        // StructureNotifyMask is needed for the wait below: without it no MapNotify would come and
        // the constructor would block for good.
        attributes.event_mask = ButtonPressMask | ButtonReleaseMask | StructureNotifyMask;
        window_ = XCreateWindow(display_, RootWindow(display_, screen), 0, 0, DisplayWidth(display_, screen),
                                DisplayHeight(display_, screen), 0, CopyFromParent, InputOutput, CopyFromParent,
                                CWOverrideRedirect | CWEventMask, &attributes);
        XMapRaised(display_, window_);
        XEvent event;
        // Returns only once the window is mapped, since clicks sent earlier would land on whatever
        // lies beneath.
        do XWindowEvent(display_, window_, StructureNotifyMask, &event);
        while (event.type != MapNotify);
    }
    ~TestWindow() { XCloseDisplay(display_); }

    // The buttons pressed on the window so far, taken from its queue.
    std::vector<unsigned int> TakePresses() {
        // Makes the server handle all earlier requests first, so events it has already sent are in
        // the queue; False keeps them there.
        XSync(display_, False);
        XEvent event;
        // Presses and releases share one queue, so releases met on the way are put aside for
        // TakeReleases.
        while (XCheckWindowEvent(display_, window_, ButtonPressMask | ButtonReleaseMask, &event))
            if (event.type == ButtonPress) presses_.push_back(event.xbutton.button);
            else releases_.push_back(event.xbutton.button);
        return std::exchange(presses_, {});
    }
    std::vector<unsigned int> TakeReleases() {
        TakePresses();
        return std::exchange(releases_, {});
    }

private:
    Display* display_;
    Window window_;
    std::vector<unsigned int> presses_, releases_;
};

using Event = std::pair<std::string, std::uint16_t>;  // signal name, held modifiers

class MouseHookSessionTest : public testing::Test {
protected:
    void SetUp() override {
        // The hook is one object for the whole process, so settings changed by an earlier test
        // would still hold here.
        MouseHook& hook = MouseHook::Instance();
        hook.IsMouseEnabled = true;
        hook.UseMouseButtons = true;
        hook.Modifiers = Modifiers(C | A);
        Record(hook.ConnectLeftButtonClicked(Recorder("LeftButtonClicked")));
        Record(hook.ConnectMiddleButtonClicked(Recorder("MiddleButtonClicked")));
        Record(hook.ConnectRightButtonClicked(Recorder("RightButtonClicked")));
        Record(hook.ConnectWheelScrolledUp(Recorder("WheelScrolledUp")));
        Record(hook.ConnectWheelScrolledDown(Recorder("WheelScrolledDown")));
        ASSERT_TRUE(Shell("xdotool mousemove 200 200"));
        // Drops what the window received before the test began.
        window_.TakePresses();
    }

    // Acts, then waits until `count` signals have fired in all.
    void Act(const std::string& xdotool, std::size_t count) {
        ASSERT_TRUE(Shell("xdotool " + xdotool)) << xdotool;
        // The count is the total since events_ was last cleared, not the number of new signals, so
        // a second Act in a row asks for 2.
        EXPECT_TRUE(RunUntil([&] { return events_.size() >= count; })) << xdotool;
    }

    // Acts and waits until the window received `buttons`; nothing must fire.
    // A marker event that does fire follows, so a late signal is caught.
    void ActExpectingOnlyTheWindow(const std::string& xdotool, const std::vector<unsigned int>& buttons) {
        ASSERT_TRUE(Shell("xdotool " + xdotool)) << xdotool;
        std::vector<unsigned int> presses;
        EXPECT_TRUE(RunUntil([&] {
            // TakePresses empties its record each time, so presses seen in different rounds of the
            // wait are gathered here.
            for (unsigned int b : window_.TakePresses()) presses.push_back(b);
            return presses.size() >= buttons.size();
        })) << xdotool;
        EXPECT_EQ(buttons, presses) << xdotool;

        // The marker needs the usual settings, and they stay in force afterwards: a caller that
        // wants others must set them again before its next call.
        MouseHook& hook = MouseHook::Instance();
        hook.IsMouseEnabled = true;
        hook.UseMouseButtons = true;
        hook.Modifiers = Modifiers(C | A);
        Act("keydown ctrl+alt click 5 keyup ctrl+alt", events_.size() + 1);
        // The marker has to be the only signal, so events_ must be empty when this method is
        // called.
        EXPECT_EQ((std::vector<Event>{{"WheelScrolledDown", C | A}}), events_) << xdotool;
        events_.clear();
    }

    std::function<void(const Modifiers&)> Recorder(const std::string& name) {
        return [this, name](const Modifiers& held) { events_.emplace_back(name, held.Value()); };
    }
    // Held as a scoped connection, so the slot leaves the longer-lived hook when the fixture ends.
    // The connections are the last member and go first, before the events_ that the slots write
    // to.
    void Record(boost::signals2::connection connection) { connections_.emplace_back(connection); }

    TestWindow window_;
    std::vector<Event> events_;
    std::vector<boost::signals2::scoped_connection> connections_;
};

TEST_F(MouseHookSessionTest, CtrlAltWheelFiresOnceAndTheWindowSeesNothing) {
    Act("keydown ctrl+alt click 4 keyup ctrl+alt", 1);
    Act("keydown ctrl+alt click 5 keyup ctrl+alt", 2);
    Act("keydown ctrl+alt click 1 click 3 click 2 keyup ctrl+alt", 5);
    // The waits above end as soon as enough signals have come; running on gives a surplus one the
    // chance to show.
    SpinQuietly();
    EXPECT_EQ((std::vector<Event>{{"WheelScrolledUp", C | A},
                                  {"WheelScrolledDown", C | A},
                                  {"LeftButtonClicked", C | A},
                                  {"RightButtonClicked", C | A},
                                  {"MiddleButtonClicked", C | A}}),
              events_);
    EXPECT_TRUE(window_.TakeReleases().empty());
    EXPECT_TRUE(window_.TakePresses().empty());
}

TEST_F(MouseHookSessionTest, ShiftAddedCarriesShiftAndIsTaken) {
    Act("keydown ctrl+alt+shift click 5 keyup ctrl+alt+shift", 1);
    // Num Lock is switched on for this turn and off again afterwards. It must neither prevent the
    // match nor appear among the modifiers reported.
    Act("keydown Num_Lock keyup Num_Lock keydown ctrl+alt+shift click 4 keyup ctrl+alt+shift "
        "keydown Num_Lock keyup Num_Lock", 2);
    SpinQuietly();
    EXPECT_EQ((std::vector<Event>{{"WheelScrolledDown", C | A | S}, {"WheelScrolledUp", C | A | S}}), events_);
    EXPECT_TRUE(window_.TakePresses().empty());
}

TEST_F(MouseHookSessionTest, EventsNotMeantForTheProgramReachTheWindow) {
    struct Case {
        bool enabled;
        const char* xdotool;
        unsigned int button;
    };
    const Case cases[] = {
        {true, "keydown ctrl click 4 keyup ctrl", 4},                     // only Ctrl held
        {true, "keydown ctrl+alt+shift click 2 keyup ctrl+alt+shift", 2},  // middle has no Shift variant
        {true, "keydown ctrl+alt+super click 4 keyup ctrl+alt+super", 4},  // a modifier too many
        {false, "keydown ctrl+alt click 4 keyup ctrl+alt", 4},             // the mouse is not used
    };
    for (const Case& c : cases) {
        // Set for each case, because the marker of the case before has switched the mouse on
        // again.
        MouseHook::Instance().IsMouseEnabled = c.enabled;
        ActExpectingOnlyTheWindow(c.xdotool, {c.button});
    }
}

TEST_F(MouseHookSessionTest, AHeldButtonStandsInForTheModifierKeys) {
    // The right press comes with no other button or key held and fires nothing; it only makes the
    // left click count. The signal therefore reports 0 as held modifiers.
    Act("mousedown 3 click 1 mouseup 3", 1);
    SpinQuietly();
    EXPECT_EQ((std::vector<Event>{{"LeftButtonClicked", 0}}), events_);
    // X11 cannot take a raw event from its window: both presses reach it.
    EXPECT_EQ((std::vector<unsigned int>{3, 1}), window_.TakePresses());
    events_.clear();

    MouseHook::Instance().UseMouseButtons = false;
    ActExpectingOnlyTheWindow("mousedown 3 click 1 mouseup 3", {3, 1});
}

TEST_F(MouseHookSessionTest, WithoutModifierKeysEveryWheelTurnFiresAndReachesTheWindow) {
    MouseHook& hook = MouseHook::Instance();
    hook.UseMouseButtons = false;
    hook.Modifiers = Modifiers(0);
    Act("click 4", 1);
    Act("click 5", 2);
    SpinQuietly();
    EXPECT_EQ((std::vector<Event>{{"WheelScrolledUp", 0}, {"WheelScrolledDown", 0}}), events_);
    // With no modifiers configured, the program reacts to the wheel without taking it away from
    // the window.
    EXPECT_EQ((std::vector<unsigned int>{4, 5}), window_.TakePresses());
}

TEST_F(MouseHookSessionTest, NewModifiersHoldFromTheNextEvent) {
    MouseHook::Instance().Modifiers = Modifiers(C);
    Act("keydown ctrl click 4 keyup ctrl", 1);
    EXPECT_EQ((std::vector<Event>{{"WheelScrolledUp", C}}), events_);
    EXPECT_TRUE(window_.TakePresses().empty());
    events_.clear();

    // Ctrl alone is configured here, so the added Alt is one key too many and the turn goes to the
    // window.
    ActExpectingOnlyTheWindow("keydown ctrl+alt click 4 keyup ctrl+alt", {4});
    ActExpectingOnlyTheWindow("keydown ctrl click 4 keyup ctrl", {4});  // back to Ctrl+Alt by the marker
}

}  // namespace
