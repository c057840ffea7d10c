// SPDX-License-Identifier: GPL-3.0-or-later
// What a change of picture costs now that pictures are decoded when they are
// needed: a tray picture decoded and handed to the tray, and the on-screen
// display's pictures decoded and composed after it was hidden. Runs inside a
// headless session (scripts/bench starts one), on the toolkit's GUI thread.
#include "ui/OnscreenDisplay.h"
#include "ui/SystemTrayIcon.h"
#include "ui/TrayIconList.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

namespace {

// Every iteration asks for another level, so every one decodes.
void BM_DecodeTrayPicture(benchmark::State& state) {
    TrayIconList pictures(true);
    unsigned level = 0;
    for (auto _ : state) {
        level = level == 30 ? 31 : 30;
        benchmark::DoNotOptimize(pictures.GetIcon(level));
    }
}
BENCHMARK(BM_DecodeTrayPicture);

void BM_ChangeTrayPicture(benchmark::State& state) {
    TrayIconList pictures(true);
    SystemTrayIcon tray(pictures.GetIcon(0), "bench", true);
    unsigned level = 0;
    for (auto _ : state) {
        level = level == 30 ? 31 : 30;
        tray.SetIcon(pictures.GetIcon(level));
    }
}
BENCHMARK(BM_ChangeTrayPicture);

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
