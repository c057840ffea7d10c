// SPDX-License-Identifier: GPL-3.0-or-later
// What every hot key, mouse report and sound-server report pays to reach the
// GUI thread: one post and its run, without the event loop's wake-up.
#include "core/GuiThread.h"
#include "core/PostedWork.h"
#include "core/tests/AllocationCounter.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PostAndRunWork(benchmark::State& state) {
    int ran = 0;
    PostedWork& queue = PostedWork::Queue();
    const int allocations = CountAllocations([&] {
        GuiThread::Post([&ran] { ++ran; });
        queue.RunPending();
    });
    for (auto _ : state) {
        GuiThread::Post([&ran] { ++ran; });
        queue.RunPending();
    }
    benchmark::DoNotOptimize(ran);
    state.counters["allocations"] = allocations;
}
BENCHMARK(BM_PostAndRunWork);

}  // namespace
