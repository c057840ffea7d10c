// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GuiThread.h"

#include "core/CoalescedReport.h"

#include "testing/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using MainLoop::RunUntil;

// Everything posted before this call has run when it returns.
void RunPendingWork() {
    // Works through a marker: work runs in posting order, so once the marker has run, all that was
    // queued before it has run too. The marker refers to this local, so the function must not
    // return before it has run.
    bool drained = false;
    GuiThread::Post([&] { drained = true; });
    ASSERT_TRUE(RunUntil([&] { return drained; }));
}

TEST(GuiThreadTest, WorkPostedFromOtherThreadsRunsOnThisThreadInOrder) {
    const std::thread::id guiThread = std::this_thread::get_id();
    std::vector<int> received;
    // Neither this flag nor the vector has a lock: the posting thread only queues the work, and
    // the work itself runs here.
    bool allOnGuiThread = true;

    std::thread poster([&] {
        for (int i = 0; i < 1000; ++i)
            GuiThread::Post([&, i] {
                allOnGuiThread = allOnGuiThread && std::this_thread::get_id() == guiThread;
                received.push_back(i);
            });
    });
    // All 1000 pieces are queued before the main loop gets to run, so none can depend on the
    // poster still being alive.
    poster.join();
    ASSERT_TRUE(RunUntil([&] { return received.size() == 1000; }));
    EXPECT_TRUE(allOnGuiThread);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(i, received[static_cast<std::size_t>(i)]);
}

TEST(GuiThreadTest, WorkKeepsFlowingInsideAModalLoopThatWorkOpens) {
    std::vector<int> order;
    bool nestedSeen = false;
    // The queue holds this piece and the one that pushes 4. Running this one adds the piece that
    // pushes 2 at the end, so the nested loop runs 4, then 2, and only then does this piece go on
    // to push 3.
    GuiThread::Post([&] {
        order.push_back(1);
        // As a dialog's modal loop would: run the main loop until the next piece came through.
        GuiThread::Post([&] {
            nestedSeen = true;
            order.push_back(2);
        });
        EXPECT_TRUE(RunUntil([&] { return nestedSeen; }));
        order.push_back(3);
    });
    GuiThread::Post([&] { order.push_back(4); });
    RunPendingWork();
    // What was queued before the modal loop opened runs inside it, in posting order.
    EXPECT_EQ((std::vector<int>{1, 4, 2, 3}), order);
}

TEST(GuiThreadTest, WorkThatThrowsIsLoggedAndTheRestStillRuns) {
    int after = 0;
    testing::internal::CaptureStderr();
    GuiThread::Post([] { throw std::runtime_error("handler broke"); });
    // Not a std::exception, so the log can only name it as Core::UnknownError.
    GuiThread::Post([] { throw 7; });
    GuiThread::Post([&] { ++after; });
    RunPendingWork();
    // Read after the queue has run; this call also ends the capture.
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(1, after);
    EXPECT_NE(std::string::npos, log.find("handler broke"));
    EXPECT_NE(std::string::npos, log.find("Core::UnknownError"));
}

TEST(GuiThreadTest, WorkForAnOwnerThatIsGoneIsSkipped) {
    auto kept = std::make_shared<int>(0);
    auto dropped = std::make_shared<int>(0);
    std::vector<std::string> ran;
    GuiThread::PostWhileAlive(kept, [&] { ran.push_back("kept"); });
    GuiThread::PostWhileAlive(dropped, [&] { ran.push_back("dropped"); });
    // Releases the only reference after posting but before the loop runs. The owner is thus looked
    // at when the work's turn comes, and the queued work must not keep it alive.
    dropped.reset();
    RunPendingWork();
    EXPECT_EQ(std::vector<std::string>{"kept"}, ran);
}

TEST(GuiThreadTest, ABurstOfChangesIsReportedOnceWithTheLatestValueInItsPlace) {
    std::vector<std::string> order;
    CoalescedReport<int> report([&](int value) { order.push_back("level " + std::to_string(value)); });
    std::thread burst([&] {
        // The first value takes the place in the queue ahead of "mute". The values 41 to 45 only
        // replace the one waiting there, so "level 45" comes out once and before "mute".
        report(40);
        GuiThread::Post([&] { order.push_back("mute"); });
        for (int value = 41; value <= 45; ++value) report(value);
    });
    burst.join();
    RunPendingWork();
    EXPECT_EQ((std::vector<std::string>{"level 45", "mute"}), order);

    // Once reported, the next change is reported again.
    report(46);
    RunPendingWork();
    EXPECT_EQ("level 46", order.back());
    EXPECT_EQ(3u, order.size());
}

TEST(GuiThreadTest, ACoalescedReportWaitingWhenItsOwnerGoesIsDropped) {
    // Stays empty unless the report is delivered, whatever the value.
    std::optional<int> reported;
    auto report = std::make_unique<CoalescedReport<int>>([&](int value) { reported = value; });
    (*report)(7);
    // Destroyed while the 7 is still waiting; the piece left in the queue must then do nothing.
    report.reset();
    RunPendingWork();
    EXPECT_FALSE(reported);
}

}  // namespace
