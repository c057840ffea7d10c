// SPDX-License-Identifier: GPL-3.0-or-later
// The PulseAudio client library, loaded the first time one of its functions
// is called. With its own dependencies (the sound-file library and its codecs
// among them) it would add a dozen libraries to every start before the first
// line of the program runs; loaded here, it is loaded on the thread that
// connects to the sound server while the toolkit starts. Without the library
// each call fails as it would without a server: no objects, failed states,
// negative results.
#include "audio/linux/LazyLibrary.h"

#include <pulse/pulseaudio.h>
#include <sys/time.h>

#include <algorithm>
#include <cstdint>

namespace {

void* Library() {
    // Loaded once, under the language's lock for local statics, so threads that call at the same
    // time share one handle. A failed load is remembered as null and not tried again, and the
    // library is not unloaded.
    static void* const library = LazyLibrary::Load("libpulse.so.0");
    return library;
}

// Negative because the functions that return it signal errors with values below zero;
// pa_context_errno returns the positive code instead.
constexpr int Missing = -PA_ERR_NOTSUPPORTED;

}  // namespace

// The arguments follow the macro: SONARI_PULSE(pa_mainloop_new)() expands to a static pointer, a
// test and "return call();". The lines after it therefore run only if the library or that one
// function cannot be found.
#define SONARI_PULSE(name) SONARI_LAZY_CALL(Library, name)

extern "C" {

// Main loops.
pa_mainloop* pa_mainloop_new(void) {
    // dlsym searches the loaded library and its dependencies, so it finds the library's own
    // function and not this one of the same name.
    SONARI_PULSE(pa_mainloop_new)();
    return nullptr;
}
void pa_mainloop_free(pa_mainloop* loop) {
    // Returning a void call is valid in a void function, so the macro serves here too. Without the
    // library the body does nothing, and there is no loop to free.
    SONARI_PULSE(pa_mainloop_free)(loop);
}
pa_mainloop_api* pa_mainloop_get_api(pa_mainloop* loop) {
    SONARI_PULSE(pa_mainloop_get_api)(loop);
    return nullptr;
}
int pa_mainloop_iterate(pa_mainloop* loop, int block, int* result) {
    SONARI_PULSE(pa_mainloop_iterate)(loop, block, result);
    // The exit code behind result is not written in this case, so a caller has to look at the
    // return value before using it.
    return Missing;
}
pa_threaded_mainloop* pa_threaded_mainloop_new(void) {
    SONARI_PULSE(pa_threaded_mainloop_new)();
    // The first sign to a caller that there is no library. It has to stop at the null, as it would
    // when the loop could not be made.
    return nullptr;
}
void pa_threaded_mainloop_free(pa_threaded_mainloop* loop) {
    SONARI_PULSE(pa_threaded_mainloop_free)(loop);
}
int pa_threaded_mainloop_start(pa_threaded_mainloop* loop) {
    SONARI_PULSE(pa_threaded_mainloop_start)(loop);
    return Missing;
}
void pa_threaded_mainloop_stop(pa_threaded_mainloop* loop) {
    SONARI_PULSE(pa_threaded_mainloop_stop)(loop);
}
void pa_threaded_mainloop_lock(pa_threaded_mainloop* loop) {
    // Without the library this takes no lock, but there is also no loop thread to guard against:
    // creating the loop gives null and starting it fails.
    SONARI_PULSE(pa_threaded_mainloop_lock)(loop);
}
void pa_threaded_mainloop_unlock(pa_threaded_mainloop* loop) {
    SONARI_PULSE(pa_threaded_mainloop_unlock)(loop);
}
void pa_threaded_mainloop_wait(pa_threaded_mainloop* loop) {
    // Returns at once without the library, so a caller that waits in a loop has to test a state
    // each time round. The state functions below then answer with a final state, which ends such a
    // loop.
    SONARI_PULSE(pa_threaded_mainloop_wait)(loop);
}
void pa_threaded_mainloop_signal(pa_threaded_mainloop* loop, int waitForAccept) {
    SONARI_PULSE(pa_threaded_mainloop_signal)(loop, waitForAccept);
}
pa_mainloop_api* pa_threaded_mainloop_get_api(pa_threaded_mainloop* loop) {
    SONARI_PULSE(pa_threaded_mainloop_get_api)(loop);
    return nullptr;
}

// The connection.
pa_context* pa_context_new(pa_mainloop_api* api, const char* name) {
    SONARI_PULSE(pa_context_new)(api, name);
    return nullptr;
}
pa_context* pa_context_ref(pa_context* context) {
    SONARI_PULSE(pa_context_ref)(context);
    // The library's function returns its argument as well, so code that stores the result behaves
    // the same; only the count is missing.
    return context;
}
void pa_context_unref(pa_context* context) {
    SONARI_PULSE(pa_context_unref)(context);
}
int pa_context_connect(pa_context* context, const char* server, pa_context_flags_t flags, const pa_spawn_api* api) {
    SONARI_PULSE(pa_context_connect)(context, server, flags, api);
    return Missing;
}
void pa_context_disconnect(pa_context* context) {
    SONARI_PULSE(pa_context_disconnect)(context);
}
pa_context_state_t pa_context_get_state(const pa_context* context) {
    SONARI_PULSE(pa_context_get_state)(context);
    // A final state: code that waits for READY and gives up on FAILED stops here instead of
    // waiting for a connection that cannot come.
    return PA_CONTEXT_FAILED;
}
int pa_context_errno(const pa_context* context) {
    SONARI_PULSE(pa_context_errno)(context);
    // Positive, unlike Missing, because this function returns the error code itself and its
    // callers may pass it on to pa_strerror.
    return PA_ERR_NOTSUPPORTED;
}
void pa_context_set_state_callback(pa_context* context, pa_context_notify_cb_t callback, void* data) {
    // Without the library the callback is dropped and never runs, so no one should rely on it
    // alone to learn of the failure.
    SONARI_PULSE(pa_context_set_state_callback)(context, callback, data);
}
void pa_context_set_subscribe_callback(pa_context* context, pa_context_subscribe_cb_t callback, void* data) {
    SONARI_PULSE(pa_context_set_subscribe_callback)(context, callback, data);
}
pa_operation* pa_context_subscribe(pa_context* context, pa_subscription_mask_t mask, pa_context_success_cb_t callback,
                                   void* data) {
    SONARI_PULSE(pa_context_subscribe)(context, mask, callback, data);
    // A null operation means that the request was not sent and its callback will not run. The
    // other requests that return an operation fail in the same way, so callers test for null
    // before they wait.
    return nullptr;
}

// Sinks and the server.
pa_operation* pa_context_get_server_info(pa_context* context, pa_server_info_cb_t callback, void* data) {
    SONARI_PULSE(pa_context_get_server_info)(context, callback, data);
    return nullptr;
}
pa_operation* pa_context_get_sink_info_by_name(pa_context* context, const char* name, pa_sink_info_cb_t callback,
                                               void* data) {
    SONARI_PULSE(pa_context_get_sink_info_by_name)(context, name, callback, data);
    return nullptr;
}
pa_operation* pa_context_get_sink_info_list(pa_context* context, pa_sink_info_cb_t callback, void* data) {
    SONARI_PULSE(pa_context_get_sink_info_list)(context, callback, data);
    // The callback is not called even for the end of the list, so a caller cannot take this for a
    // server without sinks if it checks the result.
    return nullptr;
}
pa_operation* pa_context_set_default_sink(pa_context* context, const char* name, pa_context_success_cb_t callback,
                                          void* data) {
    SONARI_PULSE(pa_context_set_default_sink)(context, name, callback, data);
    return nullptr;
}
pa_operation* pa_context_get_sink_info_by_index(pa_context* context, uint32_t index, pa_sink_info_cb_t callback,
                                                void* data) {
    SONARI_PULSE(pa_context_get_sink_info_by_index)(context, index, callback, data);
    return nullptr;
}
pa_operation* pa_context_set_sink_volume_by_index(pa_context* context, uint32_t index, const pa_cvolume* volume,
                                                  pa_context_success_cb_t callback, void* data) {
    SONARI_PULSE(pa_context_set_sink_volume_by_index)(context, index, volume, callback, data);
    return nullptr;
}
pa_operation* pa_context_set_sink_mute_by_index(pa_context* context, uint32_t index, int mute,
                                                pa_context_success_cb_t callback, void* data) {
    SONARI_PULSE(pa_context_set_sink_mute_by_index)(context, index, mute, callback, data);
    return nullptr;
}

// Operations.
pa_operation_state_t pa_operation_get_state(const pa_operation* operation) {
    SONARI_PULSE(pa_operation_get_state)(operation);
    // Anything but RUNNING ends a wait for completion, and CANCELLED does so without claiming that
    // the request was done.
    return PA_OPERATION_CANCELLED;
}
void pa_operation_set_state_callback(pa_operation* operation, pa_operation_notify_cb_t callback, void* data) {
    SONARI_PULSE(pa_operation_set_state_callback)(operation, callback, data);
}
void pa_operation_unref(pa_operation* operation) {
    // Every function here that hands out an operation returns null without the library, so nothing
    // is left to release.
    SONARI_PULSE(pa_operation_unref)(operation);
}

// The test sound: a sample uploaded once and played by name.
pa_stream* pa_stream_new(pa_context* context, const char* name, const pa_sample_spec* sampleFormat,
                         const pa_channel_map* map) {
    SONARI_PULSE(pa_stream_new)(context, name, sampleFormat, map);
    return nullptr;
}
void pa_stream_unref(pa_stream* stream) {
    SONARI_PULSE(pa_stream_unref)(stream);
}
pa_stream_state_t pa_stream_get_state(const pa_stream* stream) {
    SONARI_PULSE(pa_stream_get_state)(stream);
    // Ends a wait for the upload stream to become ready, as the failed context state does for the
    // connection.
    return PA_STREAM_FAILED;
}
void pa_stream_set_state_callback(pa_stream* stream, pa_stream_notify_cb_t callback, void* data) {
    SONARI_PULSE(pa_stream_set_state_callback)(stream, callback, data);
}
int pa_stream_connect_upload(pa_stream* stream, size_t length) {
    SONARI_PULSE(pa_stream_connect_upload)(stream, length);
    return Missing;
}
int pa_stream_write(pa_stream* stream, const void* data, size_t bytes, pa_free_cb_t freeData, int64_t offset,
                    pa_seek_mode_t seek) {
    SONARI_PULSE(pa_stream_write)(stream, data, bytes, freeData, offset, seek);
    // freeData is not called on this path, so the data still belongs to the caller.
    return Missing;
}
int pa_stream_finish_upload(pa_stream* stream) {
    SONARI_PULSE(pa_stream_finish_upload)(stream);
    return Missing;
}
pa_operation* pa_context_play_sample(pa_context* context, const char* name, const char* sink, pa_volume_t volume,
                                     pa_context_success_cb_t callback, void* data) {
    SONARI_PULSE(pa_context_play_sample)(context, name, sink, volume, callback, data);
    return nullptr;
}

// Volumes, times and texts.
pa_volume_t pa_cvolume_max(const pa_cvolume* volume) {
    SONARI_PULSE(pa_cvolume_max)(volume);
    // The lowest volume, so the missing library reads as silence and not as some made-up level.
    return PA_VOLUME_MUTED;
}
// These two need no server; without the library they do their work here.
pa_cvolume* pa_cvolume_set(pa_cvolume* volume, unsigned channels, pa_volume_t value) {
    SONARI_PULSE(pa_cvolume_set)(volume, channels, value);
    // The limit is applied before the narrowing cast and keeps the fill inside the values array:
    // 300 channels become PA_CHANNELS_MAX, whereas the cast alone would give 44, more than the
    // array holds.
    volume->channels = static_cast<std::uint8_t>(std::min<unsigned>(channels, PA_CHANNELS_MAX));
    // Only the channels in use are written; the rest of the array keeps what it had.
    std::fill_n(volume->values, volume->channels, value);
    return volume;
}
struct timeval* pa_gettimeofday(struct timeval* time) {
    SONARI_PULSE(pa_gettimeofday)(time);
    // Hands back the caller's own pointer, so the call can be nested in another, and null if the
    // clock cannot be read.
    return gettimeofday(time, nullptr) == 0 ? time : nullptr;
}
struct timeval* pa_timeval_add(struct timeval* time, pa_usec_t microseconds) {
    SONARI_PULSE(pa_timeval_add)(time, microseconds);
    return time;
}
const char* pa_strerror(int error) {
    SONARI_PULSE(pa_strerror)(error);
    // Given for every code, since without the library the error behind each failure is the same.
    // It is never null, so PulseAudioErrorCategory passes it on instead of its fallback text.
    return "the PulseAudio library (libpulse.so.0) cannot be loaded";
}

}  // extern "C"
