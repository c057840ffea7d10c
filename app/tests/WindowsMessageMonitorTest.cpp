/*
 * Checks how messages posted to the GUI thread reach the handlers connected for their number.
 * Posting only queues a message; the handlers run when a test turns the GLib main loop through
 * RunLoopUntil, directly or by way of RunPendingMessages. The monitor is a single instance shared
 * by the tests, and the handlers capture local variables, so a test disconnects them before it
 * ends.
 */
#include "app/WindowsMessageMonitor.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// Runs the GUI thread's main loop until `done` holds or a generous bound passes.
template <class Predicate>
bool RunLoopUntil(Predicate done) {
    // Five seconds in microseconds, on a clock that changes of the system time don't affect. The
    // iterations don't block, so the deadline is noticed even when nothing arrives.
    const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
    while (!done() && g_get_monotonic_time() < deadline) g_main_context_iteration(nullptr, FALSE), g_usleep(100);
    // Asked once more, because the loop also ends when the time is up.
    return done();
}

void RunPendingMessages() {
    PostGuiThreadMessage(WM_USER + 99, 0, 0);  // a marker nobody handles...
    bool seen = false;
    // Messages arrive in the order they were posted, so once this handler has run, those posted
    // earlier have been handled too. The tests must not use its number themselves.
    auto marker = WindowsMessageMonitor::Instance().Connect(WM_USER + 98, [&](const MSG&) { seen = true; });
    PostGuiThreadMessage(WM_USER + 98, 0, 0);  // ...and one that tells us the queue is drained
    ASSERT_TRUE(RunLoopUntil([&] { return seen; }));
    marker.disconnect();
}

TEST(WindowsMessageMonitorTest, HandlersOfANumberRunInConnectionOrder) {
    auto& monitor = WindowsMessageMonitor::Instance();
    std::vector<std::string> calls;
    // The two handlers record different parameters, so one run checks the order and that both
    // values arrive. MAKELPARAM(6, 0x6B) puts 0x6B in the upper 16 bits, which makes the second
    // entry "second 7012358".
    auto first = monitor.Connect(WM_HOTKEY, [&](const MSG& m) { calls.push_back("first " + std::to_string(m.wParam)); });
    auto second = monitor.Connect(WM_HOTKEY, [&](const MSG& m) { calls.push_back("second " + std::to_string(m.lParam)); });
    auto other = monitor.Connect(WM_TIMER, [&](const MSG&) { calls.push_back("timer"); });

    PostGuiThreadMessage(WM_HOTKEY, 3, MAKELPARAM(6, 0x6B));
    PostGuiThreadMessage(WM_USER + 7, 0, 0);  // nobody listens: passes without a trace
    RunPendingMessages();

    EXPECT_EQ((std::vector<std::string>{"first 3", "second " + std::to_string(MAKELPARAM(6, 0x6B))}), calls);
    first.disconnect();
    second.disconnect();
    other.disconnect();
}

TEST(WindowsMessageMonitorTest, EmptyHandlerIsNotConnected) {
    // A default-constructed Handler holds no function to call.
    const boost::signals2::connection connection =
        WindowsMessageMonitor::Instance().Connect(WM_USER + 1, WindowsMessageMonitor::Handler());
    EXPECT_FALSE(connection.connected());
}

TEST(WindowsMessageMonitorTest, MessagesPostedFromOtherThreadsArriveOnThisThreadInOrder) {
    auto& monitor = WindowsMessageMonitor::Instance();
    const std::thread::id guiThread = std::this_thread::get_id();
    std::vector<WPARAM> received;
    bool allOnGuiThread = true;
    auto connection = monitor.Connect(WM_USER + 1, [&](const MSG& m) {
        // Once false it stays false, so a single call on a wrong thread is enough to fail the
        // test.
        allOnGuiThread = allOnGuiThread && std::this_thread::get_id() == guiThread;
        received.push_back(m.wParam);
    });

    std::thread poster([] {
        for (WPARAM i = 0; i < 1000; ++i) PostGuiThreadMessage(WM_USER + 1, i, 0);
    });
    // This thread is blocked until all 1000 messages are posted, so they have to wait in the queue
    // until the loop below turns.
    poster.join();
    ASSERT_TRUE(RunLoopUntil([&] { return received.size() == 1000; }));
    EXPECT_TRUE(allOnGuiThread);
    for (WPARAM i = 0; i < received.size(); ++i) ASSERT_EQ(i, received[i]);
    connection.disconnect();
}

TEST(WindowsMessageMonitorTest, MessagesKeepFlowingInsideAHandlersModalLoop) {
    auto& monitor = WindowsMessageMonitor::Instance();
    std::vector<int> order;
    bool nestedSeen = false;
    // The numbers mark entering this handler, the nested message and leaving again, so 1, 2, 3
    // proves that the nested one ran in between.
    auto opener = monitor.Connect(WM_USER + 3, [&](const MSG&) {
        order.push_back(1);
        // As a dialog's modal loop would: run the main loop until the next message came through.
        PostGuiThreadMessage(WM_USER + 4, 0, 0);
        EXPECT_TRUE(RunLoopUntil([&] { return nestedSeen; }));
        order.push_back(3);
    });
    auto nested = monitor.Connect(WM_USER + 4, [&](const MSG&) {
        nestedSeen = true;
        order.push_back(2);
    });
    PostGuiThreadMessage(WM_USER + 3, 0, 0);
    // The drain marker is queued before the opener posts its own message, so it passes inside the
    // nested loop. The outer wait still ends only after the opener has returned and recorded its
    // 3.
    RunPendingMessages();
    EXPECT_EQ((std::vector<int>{1, 2, 3}), order);
    opener.disconnect();
    nested.disconnect();
}

TEST(WindowsMessageMonitorTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    auto& monitor = WindowsMessageMonitor::Instance();
    int after = 0;
    auto throwing = monitor.Connect(WM_USER + 2, [](const MSG&) { throw std::runtime_error("handler broke"); });
    // An int has no message to log, so this one is expected to appear as Core::UnknownError.
    auto thrown = monitor.Connect(WM_USER + 2, [](const MSG&) { throw 7; });
    // Connected last, so it runs only if the failures of both handlers before it were contained.
    auto next = monitor.Connect(WM_USER + 2, [&](const MSG&) { ++after; });

    // Capturing starts before the loop turns, since the handlers run and log only then.
    testing::internal::CaptureStderr();
    PostGuiThreadMessage(WM_USER + 2, 0, 0);
    PostGuiThreadMessage(WM_USER + 2, 0, 0);
    RunPendingMessages();
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(2, after);
    EXPECT_NE(std::string::npos, log.find("handler broke"));
    EXPECT_NE(std::string::npos, log.find("Core::UnknownError"));
    throwing.disconnect();
    thrown.disconnect();
    next.disconnect();
}

}  // namespace
