// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/linux/SoundServer.h"

#include <pulse/pulseaudio.h>

// Makes a real connection on a private main loop, which is stepped by hand until the context is
// ready or has failed. All of it is then torn down and just the answer is kept.
bool SoundServerAnswers() noexcept {
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop) return false;
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Sonari");
    bool ready = false;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY) ready = true;
            if (state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state)) break;
            // The 1 makes each pass block until an event arrives, so waiting does not spin.
            if (pa_mainloop_iterate(loop, 1, nullptr) < 0) break;
        }
    }
    if (context) {
        pa_context_disconnect(context);
        pa_context_unref(context);
    }
    pa_mainloop_free(loop);
    return ready;
}
