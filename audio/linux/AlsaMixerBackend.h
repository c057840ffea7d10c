// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/VolumeBackend.h"
#include "core/ErrorString.h"

#include <alsa/asoundlib.h>
#include <boost/exception/info.hpp>
#include <glib.h>

#include <memory>
#include <string>
#include <vector>

// The mixer element an error is about, as "device: element".
struct MixerElementInfoTag;
using MixerElementInfo = boost::error_info<MixerElementInfoTag, Core::ErrorString>;

// The ALSA mixer backend: one element of an ALSA simple mixer ("Master", or
// else the first element with a playback volume), its playback volume and its
// playback switch as the mute control. The mixer's poll descriptors are
// watched by the GUI thread's main loop; every change event of the element
// is reported with the element's current state, whether it changed or not.
// When the card goes away, the next operation opens the mixer anew.
class AlsaMixerBackend : public VolumeBackend {
public:
    // Raises VolumeControl::CreateError, with ALSA's error as cause.
    explicit AlsaMixerBackend(const char* device = "default");
    ~AlsaMixerBackend() override;

    // Levels above 100 set 100.
    void SetLevel(unsigned level) override;
    // The highest channel's level.
    unsigned GetLevel() override;
    // Muted when no channel's switch is on.
    bool IsMuted() override;
    void Mute(bool mute) override;

private:
    static int OnElementEvent(snd_mixer_elem_t* element, unsigned int mask);
    static gboolean OnPollReady(gint fd, GIOCondition condition, gpointer self);

    void Open();
    void Close() noexcept;
    void ReopenIfLost();
    void WatchDescriptors();
    void RemoveWatches() noexcept;
    // The element's two controls; an event names the one that changed.
    enum class Control { Volume, Mute };

    void OnControlChange(Control control);
    void RecomputeScale();
    bool SwitchIsOn() const;
    snd_mixer_elem_t* Element() const;
    void AnnounceOwnChange(Control control);
    void ReportSafely(Control control) noexcept;

    std::string device_;
    snd_mixer_t* mixer_ = nullptr;
    snd_mixer_elem_t* element_ = nullptr;
    long minimum_ = 0;
    long maximum_ = 0;
    float scale_ = 0.0f;
    // An element event does not say which of its controls changed; a switch
    // that differs from the one last seen tells a mute change.
    bool lastSwitchOn_ = true;
    // A hardware mixer tells its own writer of a change; a plugin such as the
    // sound server's does not, so the backend announces its own changes then.
    bool echoesOwnChanges_ = false;
    std::vector<pollfd> descriptors_;
    std::vector<guint> watches_;
    std::vector<Control> changedControls_;
    // Announcements posted to the GUI thread run only while this backend lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
