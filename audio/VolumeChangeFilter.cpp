// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/VolumeChangeFilter.h"

#include "audio/ScalarLevel.h"

VolumeChangeFilter::VolumeChangeFilter(unsigned level, bool muted, LevelHandler levelHandler,
                                                         MuteHandler muteHandler)
    : lastMuted_(muted), lastLevel_(level), levelHandler_(std::move(levelHandler)), muteHandler_(std::move(muteHandler)) {}

bool VolumeChangeFilter::OnNotify(const VolumeReading* record) {
    if (!record) return false;
    const unsigned level = LevelFromScalar(record->masterVolume);
    // From 40 % and unmuted, a record of 0.55 and muted reports only the mute; the same record
    // again then reports 55.
    if (record->muted != lastMuted_) {
        // The level is left alone here; the next notification that carries it reports it.
        lastMuted_ = record->muted;
        if (muteHandler_) muteHandler_(lastMuted_);
    } else if (level != lastLevel_) {
        // The rounded percent is compared, not the scalar, so a move from 0.551 to 0.552 reports
        // nothing.
        lastLevel_ = level;
        if (levelHandler_) levelHandler_(lastLevel_);
    }
    return true;
}

// Both values are replaced together, otherwise the next notification would report a difference
// from the old state.
void VolumeChangeFilter::Reset(unsigned level, bool muted) {
    lastLevel_ = level;
    lastMuted_ = muted;
}
