// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/linux/AlsaMixerBackend.h"

#include "audio/MixerLevel.h"
#include "audio/VolumeControl.h"
#include "audio/linux/ErrorCategories.h"
#include "core/GuiThread.h"
#include "core/Log.h"

#include <glib-unix.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace {

// ALSA reports failure as a negative errno value, so zero and positive results, such as the
// descriptor counts in WatchDescriptors, pass. Open also calls this with a constant like -ENOENT
// to raise an error of its own through the same path.
void Check(int result) {
    if (result < 0) throw Core::SystemError(result, AlsaCategory());
}

// A range such as 0 to 0 holds a single value and no level could be set on it, so the maximum must
// exceed the minimum.
bool IsUsableVolume(snd_mixer_elem_t* element) {
    long minimum = 0;
    long maximum = 0;
    return snd_mixer_selem_is_active(element) && snd_mixer_selem_has_playback_volume(element) &&
           snd_mixer_selem_get_playback_volume_range(element, &minimum, &maximum) == 0 && maximum > minimum;
}

// "Master" when it has a playback volume, else the first element that has one.
snd_mixer_elem_t* FindMasterElement(snd_mixer_t* mixer) {
    // With "PCM" listed before "Master", PCM is kept here while the walk goes on, and Master is
    // returned when reached. PCM wins only if the walk ends without it; with no usable element the
    // result is null and Open raises ENOENT.
    snd_mixer_elem_t* first = nullptr;
    for (snd_mixer_elem_t* element = snd_mixer_first_elem(mixer); element; element = snd_mixer_elem_next(element)) {
        if (!IsUsableVolume(element)) continue;
        // Elements may share a name and differ by index, so only index 0 is taken by name. The
        // string_view makes == compare the text, not the pointers.
        if (std::string_view(snd_mixer_selem_get_name(element)) == "Master" && snd_mixer_selem_get_index(element) == 0)
            return element;
        if (!first) first = element;
    }
    return first;
}

template <class Visit>
void ForEachPlaybackChannel(snd_mixer_elem_t* element, Visit visit) {
    // SND_MIXER_SCHN_LAST is itself a channel id, hence the <=. Ids the element lacks are skipped,
    // so a stereo element gets two visits.
    for (int channel = 0; channel <= SND_MIXER_SCHN_LAST; ++channel) {
        const auto id = static_cast<snd_mixer_selem_channel_id_t>(channel);
        if (snd_mixer_selem_has_playback_channel(element, id)) visit(id);
    }
}

}  // namespace

AlsaMixerBackend::AlsaMixerBackend(const char* device) : device_(device) {
    // No destructor runs for a constructor that throws, so a partly opened mixer has to be closed
    // in the handler.
    try {
        Open();
    } catch (...) {
        VolumeControl::CreateError error;
        Core::SetCauseFromCurrentException(error);
        // Open sets element_ before its last checks, so an element without a playback switch can
        // still be named, for example as "default: PCM". The name has to be read before Close,
        // which frees the elements.
        if (element_)
            error << MixerElementInfo(Core::ErrorString(device_ + ": " + snd_mixer_selem_get_name(element_)));
        Close();
        throw error;
    }
}

// Can be called after any stage of Open, even before a mixer exists. The watches go first because
// snd_mixer_close closes the descriptors they poll.
void AlsaMixerBackend::Close() noexcept {
    RemoveWatches();
    if (mixer_) snd_mixer_close(mixer_);
    mixer_ = nullptr;
    element_ = nullptr;
    descriptors_.clear();
}

// A card that went away may be back: the next operation opens the mixer anew
// and reports what it finds, so the feedback follows the card that returned.
void AlsaMixerBackend::ReopenIfLost() {
    // A null element_ marks the mixer as lost: the element was removed, polling failed, or an
    // earlier reopening failed. The old mixer may still be open, so Close comes before Open.
    if (element_) return;
    Close();
    try {
        Open();
    } catch (...) {
        // Open can fail after setting element_; left set, it would make the next operation take
        // the half-opened mixer for a working one.
        Close();
        throw;
    }
    // Posted rather than called, because the caller is still in the middle of its own operation.
    for (Control control : {Control::Volume, Control::Mute})
        GuiThread::PostWhileAlive(alive_, [this, control] { ReportSafely(control); });
}

void AlsaMixerBackend::Open() {
    const char* device = device_.c_str();
    Check(snd_mixer_open(&mixer_, 0));
    Check(snd_mixer_attach(mixer_, device));
    Check(snd_mixer_selem_register(mixer_, nullptr, nullptr));
    Check(snd_mixer_load(mixer_));
    element_ = FindMasterElement(mixer_);
    if (!element_) Check(-ENOENT);
    // The playback switch is the mute control; an element without one cannot mute.
    if (!snd_mixer_selem_has_playback_switch(element_)) Check(-ENOTSUP);
    // The scale and the switch state are read before the callback is installed, so the first event
    // is compared with the real state and not with the default of true.
    RecomputeScale();
    lastSwitchOn_ = SwitchIsOn();

    snd_hctl_t* hctl = nullptr;
    // The lookup goes by the name given to snd_mixer_attach, so both calls must use the same
    // string.
    Check(snd_mixer_get_hctl(mixer_, device, &hctl));
    echoesOwnChanges_ = snd_ctl_type(snd_hctl_ctl(hctl)) == SND_CTL_TYPE_HW;

    // OnElementEvent uses the private pointer without a null check, so it is set before the
    // callback. The watches come last, once everything OnPollReady needs is in place.
    snd_mixer_elem_set_callback_private(element_, this);
    snd_mixer_elem_set_callback(element_, OnElementEvent);
    WatchDescriptors();
}

void AlsaMixerBackend::WatchDescriptors() {
    const int count = snd_mixer_poll_descriptors_count(mixer_);
    // Has to come before the cast to size_t, which would turn a negative error code into a huge
    // size.
    Check(count);
    descriptors_.resize(static_cast<std::size_t>(count));
    Check(snd_mixer_poll_descriptors(mixer_, descriptors_.data(), static_cast<unsigned>(count)));
    for (const pollfd& descriptor : descriptors_)
        watches_.push_back(g_unix_fd_add(descriptor.fd, static_cast<GIOCondition>(descriptor.events), OnPollReady, this));
}

void AlsaMixerBackend::RemoveWatches() noexcept {
    // GLib complains about an id that is already gone, so the list is emptied along with the
    // sources.
    for (guint watch : watches_) g_source_remove(watch);
    watches_.clear();
}

AlsaMixerBackend::~AlsaMixerBackend() { Close(); }

// On the GUI thread, from its main loop. Nothing may leave through the C callers.
gboolean AlsaMixerBackend::OnPollReady(gint fd, GIOCondition condition, gpointer self) {
    auto& control = *static_cast<AlsaMixerBackend*>(self);
    try {
        // GLib reports one descriptor per call while ALSA wants the whole array, so the others are
        // marked as having no events. The cast works because GIOCondition uses the bits of poll().
        for (pollfd& descriptor : control.descriptors_)
            descriptor.revents = static_cast<short>(descriptor.fd == fd ? condition : 0);
        unsigned short events = 0;
        snd_mixer_poll_descriptors_revents(control.mixer_, control.descriptors_.data(),
                                           static_cast<unsigned>(control.descriptors_.size()), &events);
        // Drops entries left behind by a pass that ended in the broken-mixer branch below.
        control.changedControls_.clear();
        const int result = snd_mixer_handle_events(control.mixer_);
        if (result < 0 || (events & (POLLERR | POLLHUP | POLLNVAL))) {
            // A broken mixer would wake the loop forever; it stays quiet from now on.
            Core::LogError(std::string("the volume mixer stopped reporting changes: ") +
                           snd_strerror(result < 0 ? result : -ENODEV));
            // This also removes the source being dispatched, which GLib permits. The mixer itself
            // stays open until ReopenIfLost or the destructor closes it.
            control.RemoveWatches();
            control.element_ = nullptr;  // the next operation tries to open it again
            return G_SOURCE_REMOVE;
        }
        // Reported once the mixer is done, so that listeners may use it again.
        const std::vector<Control> changed = std::move(control.changedControls_);
        control.changedControls_.clear();
        for (Control changedControl : changed) control.OnControlChange(changedControl);
    } catch (...) {
        Core::LogCurrentException("handling the volume mixer's events failed");
    }
    return G_SOURCE_CONTINUE;
}

// Inside snd_mixer_handle_events, on the GUI thread.
int AlsaMixerBackend::OnElementEvent(snd_mixer_elem_t* element, unsigned int mask) {
    auto& control = *static_cast<AlsaMixerBackend*>(snd_mixer_elem_get_callback_private(element));
    // The REMOVE mask has all its bits set, so it is compared whole and ahead of the bit test,
    // which it would pass too.
    if (mask == SND_CTL_EVENT_MASK_REMOVE) {
        control.element_ = nullptr;
        return 0;
    }
    // A changed range arrives as INFO, which is why OnControlChange reads the range again. An
    // event with neither bit, such as a TLV change alone, is ignored.
    if (!(mask & (SND_CTL_EVENT_MASK_VALUE | SND_CTL_EVENT_MASK_INFO))) return 0;
    try {
        const bool switchOn = control.SwitchIsOn();
        if (switchOn != control.lastSwitchOn_) {
            control.lastSwitchOn_ = switchOn;
            control.changedControls_.push_back(Control::Mute);
        } else {
            control.changedControls_.push_back(Control::Volume);
        }
    } catch (...) {
        Core::LogCurrentException("reading the volume mixer's switch failed");
    }
    return 0;
}

void AlsaMixerBackend::OnControlChange(Control control) {
    if (control == Control::Volume) {
        // GetLevel converts with minimum_ and scale_, so they are refreshed first. Without an
        // element this raises ENODEV before GetLevel could reopen the mixer.
        RecomputeScale();
        NotifyLevelChanged(GetLevel());
    } else {
        NotifySoundMuted(IsMuted());
    }
}

void AlsaMixerBackend::RecomputeScale() {
    Check(snd_mixer_selem_get_playback_volume_range(Element(), &minimum_, &maximum_));
    scale_ = MixerScale(minimum_, maximum_);
}

snd_mixer_elem_t* AlsaMixerBackend::Element() const {
    if (!element_) Check(-ENODEV);
    return element_;
}

bool AlsaMixerBackend::SwitchIsOn() const {
    bool on = false;
    ForEachPlaybackChannel(Element(), [&](snd_mixer_selem_channel_id_t channel) {
        int value = 0;
        // One channel that is on is enough: left off and right on counts as on. A channel whose
        // switch cannot be read counts as off.
        if (snd_mixer_selem_get_playback_switch(element_, channel, &value) == 0 && value) on = true;
    });
    return on;
}

// Reported from the GUI thread's queue, so never from inside SetLevel or Mute.
void AlsaMixerBackend::AnnounceOwnChange(Control control) {
    if (!echoesOwnChanges_) GuiThread::PostWhileAlive(alive_, [this, control] { ReportSafely(control); });
}

void AlsaMixerBackend::ReportSafely(Control control) noexcept {
    try {
        OnControlChange(control);
    } catch (...) {
        Core::LogCurrentException("reading the volume mixer after a change failed");
    }
}

void AlsaMixerBackend::SetLevel(unsigned level) {
    Core::WrapFailures<VolumeControl::SetLevelError>([&] {
        // Comes before the raw value is worked out, because Open renews minimum_ and scale_ and a
        // card that returned may have another range.
        ReopenIfLost();
        Check(snd_mixer_selem_set_playback_volume_all(Element(), RawFromLevel(level, minimum_, scale_)));
        AnnounceOwnChange(Control::Volume);
    });
}

unsigned AlsaMixerBackend::GetLevel() {
    return Core::WrapFailures<VolumeControl::GetLevelError>([&] {
        ReopenIfLost();
        // Channels at 40 and 55 over a minimum of 0 give the level of 55. An element without
        // playback channels gives that of the minimum.
        long highest = minimum_;
        ForEachPlaybackChannel(Element(), [&](snd_mixer_selem_channel_id_t channel) {
            long value = 0;
            Check(snd_mixer_selem_get_playback_volume(element_, channel, &value));
            highest = std::max(highest, value);
        });
        return LevelFromRaw(highest, minimum_, scale_);
    });
}

bool AlsaMixerBackend::IsMuted() {
    return Core::WrapFailures<VolumeControl::IsMutedError>([&] {
        ReopenIfLost();
        return !SwitchIsOn();
    });
}

void AlsaMixerBackend::Mute(bool mute) {
    Core::WrapFailures<VolumeControl::MuteError>([&] {
        ReopenIfLost();
        Check(snd_mixer_selem_set_playback_switch_all(Element(), mute ? 0 : 1));
        // A mixer that echoes sends an event for this write. lastSwitchOn_ must keep its old value
        // there, or OnElementEvent would see no difference and report a volume change instead.
        if (!echoesOwnChanges_) {
            // Announced here, so the next event of the element is not taken for a mute change.
            lastSwitchOn_ = !mute;
            AnnounceOwnChange(Control::Mute);
        }
    });
}
