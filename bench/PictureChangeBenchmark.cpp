// SPDX-License-Identifier: GPL-3.0-or-later
// What the on-screen display's pictures cost now that they are decoded when
// needed: decoded at its first showing, and composed at a change. Runs in a
// headless session (scripts/bench starts one), on the toolkit's GUI thread.
#include "ui/OnscreenDisplay.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

namespace {

// The display's first showing decodes the two pictures it needs; the window
// is made outside the timing.
void BM_OnscreenPicturesDecoded(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto* display = new OnscreenDisplay(false, 50);
        state.ResumeTiming();
        benchmark::DoNotOptimize(display->GetBuffer());
        state.PauseTiming();
        display->Destroy();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OnscreenPicturesDecoded);

// Every later change of level: composing alone.
void BM_OnscreenPictureComposed(benchmark::State& state) {
    auto* display = new OnscreenDisplay(false, 50);
    int level = 0;
    for (auto _ : state) {
        display->SetLevel(level = level == 30 ? 31 : 30);
        benchmark::DoNotOptimize(display->GetBuffer());
    }
    display->Destroy();
}
BENCHMARK(BM_OnscreenPictureComposed);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit()) {
        std::fputs("cannot initialise the toolkit (is DISPLAY set?)\n", stderr);
        return 2;
    }
    wxLogNull quiet;
    benchmark::RunSpecifiedBenchmarks();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
