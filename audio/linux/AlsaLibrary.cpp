// SPDX-License-Identifier: GPL-3.0-or-later
// The ALSA library, loaded the first time one of its functions is called.
// Where the sound server answers, ALSA is never used, and linking it would
// map it and run its relocations in every Sonari all the same (some 0.3 MiB
// resident). Without the library each call fails as ALSA fails, with a
// negative error number.
#include "audio/linux/LazyLibrary.h"

#include <alsa/asoundlib.h>

#include <cerrno>

namespace {

// The static makes the load happen once, even if several threads call at the same moment. Its
// result is kept for the rest of the run, so a failed load is not tried again.
void* Library() {
    static void* const library = LazyLibrary::Load("libasound.so.2");
    return library;
}

// ALSA reports errors as negated errno values, so a caller's usual test for a negative result
// catches this one too.
constexpr int Missing = -ENOSYS;

}  // namespace

// Each wrapper names its own function here, and the statement after it is the fallback for when
// the library cannot supply that function.
#define SONARI_ALSA(name) SONARI_LAZY_CALL(Library, name)

extern "C" {

// The wrappers carry ALSA's own names, signatures and C linkage, so ordinary ALSA calls in the
// program bind to them. A further ALSA function used elsewhere needs a wrapper here as well, since
// the library is not linked.
int snd_mixer_open(snd_mixer_t** mixer, int mode) {
    SONARI_ALSA(snd_mixer_open)(mixer, mode);
    return Missing;
}
int snd_mixer_close(snd_mixer_t* mixer) {
    SONARI_ALSA(snd_mixer_close)(mixer);
    return Missing;
}
int snd_mixer_attach(snd_mixer_t* mixer, const char* name) {
    SONARI_ALSA(snd_mixer_attach)(mixer, name);
    return Missing;
}
int snd_mixer_selem_register(snd_mixer_t* mixer, struct snd_mixer_selem_regopt* options, snd_mixer_class_t** classp) {
    SONARI_ALSA(snd_mixer_selem_register)(mixer, options, classp);
    return Missing;
}
int snd_mixer_load(snd_mixer_t* mixer) {
    SONARI_ALSA(snd_mixer_load)(mixer);
    return Missing;
}
int snd_mixer_get_hctl(snd_mixer_t* mixer, const char* name, snd_hctl_t** hctl) {
    SONARI_ALSA(snd_mixer_get_hctl)(mixer, name, hctl);
    return Missing;
}
// A pointer result has no room for an error number, so failure shows as null, which must not be
// dereferenced.
snd_ctl_t* snd_hctl_ctl(snd_hctl_t* hctl) {
    SONARI_ALSA(snd_hctl_ctl)(hctl);
    return nullptr;
}
// The enumeration has no value for failure, so the fallback looks like a real answer. A missing
// library has to be noticed earlier, from a call that returns an error number.
snd_ctl_type_t snd_ctl_type(snd_ctl_t* ctl) {
    SONARI_ALSA(snd_ctl_type)(ctl);
    return SND_CTL_TYPE_HW;
}
int snd_mixer_handle_events(snd_mixer_t* mixer) {
    SONARI_ALSA(snd_mixer_handle_events)(mixer);
    return Missing;
}
// The count can be negative, so it must be checked before it sizes an array.
int snd_mixer_poll_descriptors_count(snd_mixer_t* mixer) {
    SONARI_ALSA(snd_mixer_poll_descriptors_count)(mixer);
    return Missing;
}
int snd_mixer_poll_descriptors(snd_mixer_t* mixer, struct pollfd* pfds, unsigned int space) {
    SONARI_ALSA(snd_mixer_poll_descriptors)(mixer, pfds, space);
    return Missing;
}
// Without the library revents is left unwritten, so it holds nothing usable unless the result is
// checked.
int snd_mixer_poll_descriptors_revents(snd_mixer_t* mixer, struct pollfd* pfds, unsigned int nfds,
                                       unsigned short* revents) {
    SONARI_ALSA(snd_mixer_poll_descriptors_revents)(mixer, pfds, nfds, revents);
    return Missing;
}
// ALSA also gives null for a mixer with no elements, so a loop over the elements simply ends at
// once.
snd_mixer_elem_t* snd_mixer_first_elem(snd_mixer_t* mixer) {
    SONARI_ALSA(snd_mixer_first_elem)(mixer);
    return nullptr;
}
snd_mixer_elem_t* snd_mixer_elem_next(snd_mixer_elem_t* elem) {
    SONARI_ALSA(snd_mixer_elem_next)(elem);
    return nullptr;
}
// With no result to return, a missing library turns this call into nothing at all.
void snd_mixer_elem_set_callback(snd_mixer_elem_t* obj, snd_mixer_elem_callback_t val) {
    SONARI_ALSA(snd_mixer_elem_set_callback)(obj, val);
}
void snd_mixer_elem_set_callback_private(snd_mixer_elem_t* obj, void* val) {
    SONARI_ALSA(snd_mixer_elem_set_callback_private)(obj, val);
}
void* snd_mixer_elem_get_callback_private(const snd_mixer_elem_t* obj) {
    SONARI_ALSA(snd_mixer_elem_get_callback_private)(obj);
    return nullptr;
}
// A valid string rather than null, so that the name can be compared or copied without a check.
const char* snd_mixer_selem_get_name(snd_mixer_elem_t* elem) {
    SONARI_ALSA(snd_mixer_selem_get_name)(elem);
    return "";
}
unsigned int snd_mixer_selem_get_index(snd_mixer_elem_t* elem) {
    SONARI_ALSA(snd_mixer_selem_get_index)(elem);
    return 0;
}
// This and the playback queries below answer 0, which means no. An element then counts as inactive
// and without volume, switch or channel.
int snd_mixer_selem_is_active(snd_mixer_elem_t* elem) {
    SONARI_ALSA(snd_mixer_selem_is_active)(elem);
    return 0;
}
int snd_mixer_selem_has_playback_volume(snd_mixer_elem_t* elem) {
    SONARI_ALSA(snd_mixer_selem_has_playback_volume)(elem);
    return 0;
}
int snd_mixer_selem_has_playback_switch(snd_mixer_elem_t* elem) {
    SONARI_ALSA(snd_mixer_selem_has_playback_switch)(elem);
    return 0;
}
int snd_mixer_selem_has_playback_channel(snd_mixer_elem_t* obj, snd_mixer_selem_channel_id_t channel) {
    SONARI_ALSA(snd_mixer_selem_has_playback_channel)(obj, channel);
    return 0;
}
// The fallback leaves min and max untouched. They may be used only after a result that is not
// negative, or a scale would be worked out from stale values.
int snd_mixer_selem_get_playback_volume_range(snd_mixer_elem_t* elem, long* min, long* max) {
    SONARI_ALSA(snd_mixer_selem_get_playback_volume_range)(elem, min, max);
    return Missing;
}
int snd_mixer_selem_get_playback_volume(snd_mixer_elem_t* elem, snd_mixer_selem_channel_id_t channel, long* value) {
    SONARI_ALSA(snd_mixer_selem_get_playback_volume)(elem, channel, value);
    return Missing;
}
// ALSA's switch runs opposite to a mute flag: 0 silences the channel and 1 lets it sound.
int snd_mixer_selem_get_playback_switch(snd_mixer_elem_t* elem, snd_mixer_selem_channel_id_t channel, int* value) {
    SONARI_ALSA(snd_mixer_selem_get_playback_switch)(elem, channel, value);
    return Missing;
}
int snd_mixer_selem_set_playback_volume_all(snd_mixer_elem_t* elem, long value) {
    SONARI_ALSA(snd_mixer_selem_set_playback_volume_all)(elem, value);
    return Missing;
}
int snd_mixer_selem_set_playback_switch_all(snd_mixer_elem_t* elem, int value) {
    SONARI_ALSA(snd_mixer_selem_set_playback_switch_all)(elem, value);
    return Missing;
}
// On the fallback path no handle is written to pcm, so there is nothing to close afterwards.
int snd_pcm_open(snd_pcm_t** pcm, const char* name, snd_pcm_stream_t stream, int mode) {
    SONARI_ALSA(snd_pcm_open)(pcm, name, stream, mode);
    return Missing;
}
int snd_pcm_set_params(snd_pcm_t* pcm, snd_pcm_format_t format, snd_pcm_access_t access, unsigned int channels,
                       unsigned int rate, int soft_resample, unsigned int latency) {
    SONARI_ALSA(snd_pcm_set_params)(pcm, format, access, channels, rate, soft_resample, latency);
    return Missing;
}
// A successful result counts frames, not bytes, and the type is signed so that it can carry an
// error as well. For 16-bit stereo, 1000 bytes are passed as a size of 250.
snd_pcm_sframes_t snd_pcm_writei(snd_pcm_t* pcm, const void* buffer, snd_pcm_uframes_t size) {
    SONARI_ALSA(snd_pcm_writei)(pcm, buffer, size);
    return Missing;
}
int snd_pcm_drain(snd_pcm_t* pcm) {
    SONARI_ALSA(snd_pcm_drain)(pcm);
    return Missing;
}
int snd_pcm_close(snd_pcm_t* pcm) {
    SONARI_ALSA(snd_pcm_close)(pcm);
    return Missing;
}
// Error texts must work without the library too, because that is when callers have Missing to
// explain. Both fallback texts are literals, so they stay valid and are not to be freed.
const char* snd_strerror(int errnum) {
    SONARI_ALSA(snd_strerror)(errnum);
    return errnum == Missing ? "the ALSA library (libasound.so.2) cannot be loaded" : "unknown ALSA error";
}

}  // extern "C"
