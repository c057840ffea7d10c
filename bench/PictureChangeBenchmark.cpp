// SPDX-License-Identifier: GPL-3.0-or-later
// What a change of the on-screen display's picture costs now that its
// pictures are decoded when they are needed: decoded and composed after it
// was hidden, and composed alone. Runs inside a
// headless session (scripts/bench starts one), on the toolkit's GUI thread.
#include "ui/OnscreenDisplay.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

namespace {

// The display lets go of its pictures when it hides; its next showing
// decodes the two it needs and composes them.
void BM_OnscreenPicturesAfterHiding(benchmark::State& state) {
    auto* display = new OnscreenDisplay(false, 50);
    int level = 0;
    for (auto _ : state) {
        display->Hide();
        display->SetLevel(level = level == 30 ? 31 : 30);
        benchmark::DoNotOptimize(display->GetBuffer());
    }
    display->Destroy();
}
BENCHMARK(BM_OnscreenPicturesAfterHiding);

// The same with the pictures kept: what composing alone costs.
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
