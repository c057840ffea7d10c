// SPDX-License-Identifier: GPL-3.0-or-later
// Cost per event of what every mouse event pays: the mouse filter. It may
// not allocate.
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

}  // namespace
