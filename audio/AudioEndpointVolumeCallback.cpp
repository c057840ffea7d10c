/*
 * Compares each notification with the level and mute state kept from the last one and passes a
 * difference to the matching handler, which may be empty. Mute is compared first, and a level
 * change held back by it stays pending because the kept level is not touched.
 */
#include "audio/AudioEndpointVolumeCallback.h"

#include "audio/EndpointLevel.h"

AudioEndpointVolumeCallback::AudioEndpointVolumeCallback(unsigned level, bool muted, LevelHandler levelHandler,
                                                         MuteHandler muteHandler)
    : lastMuted_(muted), lastLevel_(level), levelHandler_(std::move(levelHandler)), muteHandler_(std::move(muteHandler)) {}

bool AudioEndpointVolumeCallback::OnNotify(const EndpointVolumeRecord* record) {
    if (!record) return false;
    const unsigned level = LevelFromScalar(record->masterVolume);
    if (record->muted != lastMuted_) {
        // The level is left alone here; the next notification that carries it reports it.
        lastMuted_ = record->muted;
        if (muteHandler_) muteHandler_(lastMuted_);
    } else if (level != lastLevel_) {
        // Kept before the handler runs, so a handler that asks for LastLevel() gets the new value.
        lastLevel_ = level;
        if (levelHandler_) levelHandler_(lastLevel_);
    }
    return true;
}

void AudioEndpointVolumeCallback::Reset(unsigned level, bool muted) {
    lastLevel_ = level;
    lastMuted_ = muted;
}
