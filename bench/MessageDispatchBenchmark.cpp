// Cost per message of the monitor's dispatch of a message number nobody
// registered for, which every GUI-thread message pays. It may not allocate.
#include "app/WindowsMessageMonitor.h"
#include "core/tests/AllocationCounter.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_DispatchUnregisteredMessage(benchmark::State& state) {
    auto& monitor = WindowsMessageMonitor::Instance();
    // The numbers the program registers, so the lookup searches a real map.
    std::vector<boost::signals2::scoped_connection> connections;
    for (UINT number : {WM_TIMER, WM_HOTKEY, MM_MIXM_CONTROL_CHANGE, WM_USER + 1})
        connections.emplace_back(monitor.Connect(number, [](const MSG&) {}));

    MSG message{};
    message.message = 0x0200;  // a pointer motion: frequent, and nobody listens
    const int allocations = CountAllocations([&] { monitor.Dispatch(message); });
    for (auto _ : state) {
        monitor.Dispatch(message);
        benchmark::ClobberMemory();
    }
    state.counters["allocations"] = allocations;
}
BENCHMARK(BM_DispatchUnregisteredMessage);

}  // namespace
