// SPDX-License-Identifier: GPL-3.0-or-later
// What a change of the tray picture costs now that pictures are decoded when
// shown: one size for the XEmbed icon, every size for a StatusNotifierItem.
#include "ui/TrayPicture.h"
#include "ui/linux/IconPixmap.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>

namespace {

void XEmbedPictureAtTraySize(benchmark::State& state) {
    const TrayPicture picture(":/TrayIcon_57");
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(picture.At(size));
}
BENCHMARK(XEmbedPictureAtTraySize)->Arg(16)->Arg(24)->Arg(44)->Unit(benchmark::kMicrosecond);

void StatusNotifierPixmapAllSizes(benchmark::State& state) {
    const TrayPicture picture(":/TrayIcon_57");
    for (auto _ : state) {
        GVariant* pixmap = g_variant_ref_sink(IconPixmapOf(picture));
        benchmark::DoNotOptimize(pixmap);
        g_variant_unref(pixmap);
    }
}
BENCHMARK(StatusNotifierPixmapAllSizes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    wxInitializer toolkit;  // image handlers and strings, no display
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
