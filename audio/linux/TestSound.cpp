// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/TestSound.h"

#include "audio/WaveData.h"
#include "resources/EmbeddedResources.h"

#include <alsa/asoundlib.h>
#include <pulse/pulseaudio.h>

#include <atomic>
#include <thread>

namespace {

constexpr const char* SampleName = "sonari-volume-test";

// The test sound's samples and the bytes read from the executable that they point into.
struct TestSoundData {
    Resources::Block block;
    WaveData wave;
};

std::optional<TestSoundData> TestSoundWave() {
    auto block = Resources::Find(Resources::Type::Wave, "VolumeTestSound");
    if (!block) return std::nullopt;
    const auto wave = ParseWave(block->data, block->size);
    if (!wave) return std::nullopt;
    return TestSoundData{std::move(*block), *wave};
}

// Keeps the sound in the sound server's sample cache, so that playing it is a
// single request that does not wait for an answer.
class PulsePlayer {
public:
    PulsePlayer() : loop_(pa_threaded_mainloop_new()) {
        if (!loop_) return;
        pa_threaded_mainloop_lock(loop_);
        Connect();
        const bool started = pa_threaded_mainloop_start(loop_) >= 0;
        pa_threaded_mainloop_unlock(loop_);
        if (!started) Release();
    }

    ~PulsePlayer() { Release(); }

    // False when the sound server cannot be reached; a server that went away
    // is asked again at the next call.
    bool Play() {
        if (!loop_) return false;
        pa_threaded_mainloop_lock(loop_);
        if (!context_ || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) Connect();
        const bool connected = context_ && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_));
        if (connected && uploaded_) {
            if (pa_operation* op = pa_context_play_sample(context_, SampleName, nullptr, PA_VOLUME_NORM, nullptr, nullptr)) {
                pa_operation_unref(op);
            }
        }
        pa_threaded_mainloop_unlock(loop_);
        return connected;
    }

private:
    // Called with the loop locked. Connecting is asynchronous: the sample is
    // uploaded once the server is ready.
    void Connect() {
        DropContext();
        uploaded_ = false;
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Sonari test sound");
        if (!context_) return;
        pa_context_set_state_callback(context_, &PulsePlayer::OnContextState, this);
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) DropContext();
    }

    void DropContext() {
        if (!context_) return;
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }

    void Release() {
        if (!loop_) return;
        pa_threaded_mainloop_stop(loop_);
        DropContext();
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
    }

    static void OnContextState(pa_context* context, void* self) {
        if (pa_context_get_state(context) == PA_CONTEXT_READY) static_cast<PulsePlayer*>(self)->Upload();
    }

    // Runs on the client library's thread; a reconnect uploads again. The
    // samples are written once the upload stream is ready.
    void Upload() {
        uploaded_ = false;
        const auto sound = TestSoundWave();
        if (!sound) return;
        const WaveData* wave = &sound->wave;
        pa_sample_spec spec{wave->bitsPerSample == 16 ? PA_SAMPLE_S16LE : PA_SAMPLE_U8, wave->sampleRate,
                            static_cast<std::uint8_t>(wave->channels)};
        pa_stream* stream = pa_stream_new(context_, SampleName, &spec, nullptr);
        if (!stream) return;
        pa_stream_set_state_callback(stream, &PulsePlayer::OnUploadState, this);
        if (pa_stream_connect_upload(stream, wave->size) < 0) {
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_unref(stream);
        }
        // Otherwise the stream's own callback lets go of it when the upload ends.
    }

    static void OnUploadState(pa_stream* stream, void* self) {
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            if (const auto sound = TestSoundWave()) {
                pa_stream_write(stream, sound->wave.samples, sound->wave.size, nullptr, 0, PA_SEEK_RELATIVE);
                pa_stream_finish_upload(stream);
            }
            break;
        case PA_STREAM_TERMINATED:
            static_cast<PulsePlayer*>(self)->uploaded_ = true;
            [[fallthrough]];
        case PA_STREAM_FAILED:
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_unref(stream);
            break;
        default:
            break;
        }
    }

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    std::atomic<bool> uploaded_ = false;
};

// Without a sound server the sound goes straight to ALSA's default device, on
// a short-lived thread so the caller never waits; one sound at a time.
void PlayThroughAlsa() {
    static std::atomic<bool> playing = false;
    if (playing.exchange(true)) return;
    std::thread([] {
        if (const auto sound = TestSoundWave()) {
            const WaveData* wave = &sound->wave;
            snd_pcm_t* pcm = nullptr;
            if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) >= 0) {
                const unsigned frameBytes = wave->channels * (wave->bitsPerSample / 8u);
                if (snd_pcm_set_params(pcm, wave->bitsPerSample == 16 ? SND_PCM_FORMAT_S16_LE : SND_PCM_FORMAT_U8,
                                       SND_PCM_ACCESS_RW_INTERLEAVED, wave->channels, wave->sampleRate, 1,
                                       100000) >= 0) {
                    snd_pcm_writei(pcm, wave->samples, wave->size / frameBytes);
                    snd_pcm_drain(pcm);
                }
                snd_pcm_close(pcm);
            }
        }
        playing = false;
    }).detach();
}

}  // namespace

void PlayTestSound() noexcept {
    try {
        static PulsePlayer pulse;
        if (!pulse.Play()) PlayThroughAlsa();
    } catch (...) {
    }
}
