// Cost per event of the two things every mouse event and every GUI-thread
// message pays: the mouse filter, and the monitor's dispatch of a message
// number nobody registered for. Neither may allocate.
#include "app/WindowsMessageMonitor.h"
#include "core/tests/AllocationCounter.h"
#include "input/MouseFilter.h"

#include <benchmark/benchmark.h>

namespace {

// A mix of what the filter sees: mostly events for other windows, some for us.
struct FilterInput {
    MouseEventKind kind;
    int delta;
    MouseInputState state;
};

const FilterInput Inputs[] = {
    {MouseEventKind::LeftButtonDown, 0, {Modifiers(0), false, false}},
    {MouseEventKind::Wheel, 120, {Modifiers(0), false, false}},
    {MouseEventKind::Wheel, -120, {Modifiers(Modifiers::Ctrl), false, false}},
    {MouseEventKind::RightButtonDown, 0, {Modifiers(0), true, false}},
    {MouseEventKind::Wheel, 120, {Modifiers(Modifiers::Ctrl | Modifiers::Alt), false, false}},
    {MouseEventKind::MiddleButtonDown, 0, {Modifiers(Modifiers::Ctrl | Modifiers::Alt | Modifiers::Shift), false, false}},
    {MouseEventKind::Other, 0, {Modifiers(0), false, false}},
    {MouseEventKind::LeftButtonDown, 0, {Modifiers(Modifiers::Ctrl | Modifiers::Alt | Modifiers::Shift), false, false}},
};
constexpr std::size_t InputCount = std::size(Inputs);

void BM_MouseFilter(benchmark::State& state) {
    const MouseSettings settings;
    const int allocations = CountAllocations([&] {
        for (const FilterInput& input : Inputs)
            benchmark::DoNotOptimize(FilterMouseEvent(settings, input.kind, input.delta, input.state));
    });
    std::size_t i = 0;
    for (auto _ : state) {
        const FilterInput& input = Inputs[i++ % InputCount];
        benchmark::DoNotOptimize(FilterMouseEvent(settings, input.kind, input.delta, input.state));
    }
    state.counters["allocations"] = allocations;
}
BENCHMARK(BM_MouseFilter);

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

BENCHMARK_MAIN();
