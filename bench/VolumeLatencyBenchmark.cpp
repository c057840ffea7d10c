// SPDX-License-Identifier: GPL-3.0-or-later
// How long a level change made by another sound-server client takes to come
// out of the volume control as "LevelChanged", without the cost of starting a
// process per change: the other client stays connected. Run inside a headless
// session (bench/volume-latency does that).

#include "audio/VolumeControl.h"

#include <benchmark/benchmark.h>
#include <glib.h>
#include <pulse/pulseaudio.h>

#include <cstdlib>
#include <memory>

namespace {

// Another client of the sound server, kept connected between changes.
class OutsideClient {
public:
    OutsideClient() : loop_(pa_mainloop_new()), context_(pa_context_new(pa_mainloop_get_api(loop_), "outside")) {
        pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr);
        while (pa_context_get_state(context_) != PA_CONTEXT_READY) {
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) std::abort();
            pa_mainloop_iterate(loop_, 1, nullptr);
        }
    }
    ~OutsideClient() {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        pa_mainloop_free(loop_);
    }

    // Sends the change and waits for the server to confirm it.
    void SetDefaultSinkPercent(unsigned percent) {
        pa_cvolume volumes;
        pa_cvolume_set(&volumes, 2, static_cast<pa_volume_t>(PA_VOLUME_NORM * percent / 100));
        pa_operation* operation = pa_context_set_sink_volume_by_name(context_, "@DEFAULT_SINK@", &volumes, nullptr, nullptr);
        while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) pa_mainloop_iterate(loop_, 1, nullptr);
        pa_operation_unref(operation);
    }

private:
    pa_mainloop* loop_;
    pa_context* context_;
};

void OutsideChangeToLevelChanged(benchmark::State& state) {
    VolumeControl volume;
    OutsideClient outside;
    unsigned heard = 0;
    volume.ConnectLevelChanged([&](unsigned level) { heard = level; });
    for (auto _ : state) {
        // Always a real change, whatever an earlier run left behind.
        const unsigned level = volume.GetLevel() == 20 ? 60 : 20;
        outside.SetDefaultSinkPercent(level);
        while (heard != level) g_main_context_iteration(nullptr, TRUE);
    }
}

}  // namespace

BENCHMARK(OutsideChangeToLevelChanged)->Iterations(1)->Repetitions(20)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
