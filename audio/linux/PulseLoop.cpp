// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/linux/PulseLoop.h"

#include "audio/linux/ErrorCategories.h"
#include "core/Error.h"

// Runs libpulse's threaded main loop for as long as the object lives and turns the asynchronous
// end of an operation into a blocking wait, in which the operation's state callback wakes the
// waiting thread.
PulseLoop::PulseLoop() : loop_(pa_threaded_mainloop_new()) {
    if (!loop_) throw Core::SystemError(PA_ERR_INTERNAL, PulseAudioCategory());
    if (pa_threaded_mainloop_start(loop_) < 0) {
        // The destructor does not run for a constructor that throws, so the loop is freed here.
        pa_threaded_mainloop_free(loop_);
        throw Core::SystemError(PA_ERR_INTERNAL, PulseAudioCategory());
    }
}

PulseLoop::~PulseLoop() {
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

bool PulseLoop::Await(pa_operation* operation) noexcept {
    // A failing connection cancels its operations, which ends the wait too.
    pa_operation_set_state_callback(
        operation, [](pa_operation*, void* loop) { static_cast<PulseLoop*>(loop)->Signal(); }, this);
    while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) Wait();
    const bool done = pa_operation_get_state(operation) == PA_OPERATION_DONE;
    pa_operation_set_state_callback(operation, nullptr, nullptr);
    pa_operation_unref(operation);
    return done;
}
