// SPDX-License-Identifier: GPL-3.0-or-later
// The monitor sees the messages of this (the GUI) thread's queue through its
// retrieval hook; the tests post thread messages and retrieve them the ways
// a message loop does.
#include "core/windows/WindowsMessageMonitor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// Registered numbers are unique to their string across the session, so they cannot clash with
// messages that windows or the toolkit use.
const UINT TestMessage = RegisterWindowMessageW(L"SonariMonitorTest");
const UINT OtherMessage = RegisterWindowMessageW(L"SonariMonitorTestOther");

void Post(UINT message, WPARAM value = 0) { ASSERT_TRUE(PostThreadMessageW(GetCurrentThreadId(), message, value, 0)); }

// Looks for this one number only and leaves other messages in the queue. The removal flag decides
// whether the message stays; the result tells whether there was one.
bool Peek(UINT message, UINT removal) {
    MSG msg;
    return PeekMessageW(&msg, nullptr, message, message, removal) != FALSE;
}

}  // namespace

TEST(WindowsMessageMonitorTest, HandlesAMessageOnceWhenRemovedNotWhenPeeked) {
    std::vector<WPARAM> seen;
    const auto connection =
        WindowsMessageMonitor::Instance().Connect(TestMessage, [&](const MSG& msg) { seen.push_back(msg.wParam); });
    Post(TestMessage, 7);

    ASSERT_TRUE(Peek(TestMessage, PM_NOREMOVE));
    ASSERT_TRUE(Peek(TestMessage, PM_NOREMOVE));
    EXPECT_TRUE(seen.empty()) << "a look that leaves the message queued";

    // The first retrieval that takes the message out is the one that runs the handler, with the
    // value 7 it was posted with.
    ASSERT_TRUE(Peek(TestMessage, PM_REMOVE));
    EXPECT_EQ(std::vector<WPARAM>{7}, seen);
    EXPECT_FALSE(Peek(TestMessage, PM_REMOVE));

    // GetMessage removes as well.
    Post(TestMessage, 8);
    MSG msg;
    // Would block without a matching message, so one is posted first. GetMessage returns -1 on an
    // error, hence the check for more than 0 instead of for true.
    ASSERT_GT(GetMessageW(&msg, nullptr, TestMessage, TestMessage), 0);
    EXPECT_EQ((std::vector<WPARAM>{7, 8}), seen);
    // The handler refers to the local vector while the monitor lives on after the test, so it has
    // to be disconnected before the vector goes.
    connection.disconnect();
}

TEST(WindowsMessageMonitorTest, HandlersRunInConnectionOrderForTheirNumberOnly) {
    std::vector<int> order;
    auto& monitor = WindowsMessageMonitor::Instance();
    const auto first = monitor.Connect(TestMessage, [&](const MSG&) { order.push_back(1); });
    // Placed between two others, so the 3 in the expected order proves that its exception did not
    // end the round.
    const auto failing = monitor.Connect(TestMessage, [&](const MSG&) {
        order.push_back(2);
        throw std::runtime_error("a handler that fails");
    });
    const auto third = monitor.Connect(TestMessage, [&](const MSG&) { order.push_back(3); });
    // Its number is not posted in this test, so a 9 in the order would mean that numbers get mixed
    // up.
    const auto other = monitor.Connect(OtherMessage, [&](const MSG&) { order.push_back(9); });

    Post(TestMessage);
    ASSERT_TRUE(Peek(TestMessage, PM_REMOVE));
    // A failing handler is logged; the ones after it still run.
    EXPECT_EQ((std::vector<int>{1, 2, 3}), order);

    for (const auto* connection : {&first, &failing, &third, &other}) connection->disconnect();
    // The same message once more: it is still removed from the queue, but the order stays at three
    // entries.
    Post(TestMessage);
    ASSERT_TRUE(Peek(TestMessage, PM_REMOVE));
    EXPECT_EQ(3u, order.size()) << "disconnected handlers stay quiet";
}

TEST(WindowsMessageMonitorTest, EmptyHandlerIsNotConnected) {
    // Connect returns a default connection for an empty handler before it creates a signal, and
    // such a connection reports itself as not connected.
    EXPECT_FALSE(WindowsMessageMonitor::Instance().Connect(TestMessage, {}).connected());
}
