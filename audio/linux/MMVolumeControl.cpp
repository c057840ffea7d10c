/*
 * Controls the playback volume and mute switch of one ALSA simple mixer element and reports its
 * changes as MM_MIXM_CONTROL_CHANGE messages. The main loop calls OnPollReady when a mixer
 * descriptor is ready; ALSA then calls OnElementEvent, which only records what changed. Once ALSA
 * has finished, each record is dispatched through the message monitor to OnControlChange, which
 * reads the current state and notifies the listeners. Where the mixer does not echo its own
 * writer, SetLevel and Mute post the same message themselves. The mixer is opened once, in the
 * constructor, and stays open until the destructor.
 */
#include "audio/linux/MMVolumeControl.h"

#include "app/WindowsMessageMonitor.h"
#include "audio/MixerLevel.h"
#include "audio/VolumeControl.h"
#include "audio/linux/ErrorCategories.h"
#include "core/Log.h"

#include <glib-unix.h>

#include <algorithm>
#include <cerrno>
#include <string>

namespace {

// Only negative results are errors in ALSA; a count such as 2 passes. The thrown error keeps the
// negative code, which AlsaCategory turns into ALSA's text.
void Check(int result) {
    if (result < 0) throw Core::SystemError(result, AlsaCategory());
}

bool IsUsableVolume(snd_mixer_elem_t* element) {
    long minimum = 0;
    long maximum = 0;
    // The order matters: the range is asked for only when the element is active and has a playback
    // volume. A range with one value, such as 31 to 31, leaves nothing to adjust and is rejected.
    return snd_mixer_selem_is_active(element) && snd_mixer_selem_has_playback_volume(element) &&
           snd_mixer_selem_get_playback_volume_range(element, &minimum, &maximum) == 0 && maximum > minimum;
}

// "Master" when it has a playback volume, else the first element that has one.
snd_mixer_elem_t* FindMasterElement(snd_mixer_t* mixer) {
    // Holds the fallback while the search for "Master" goes on. It stays null when no element is
    // usable, and Open turns that into ENOENT.
    snd_mixer_elem_t* first = nullptr;
    for (snd_mixer_elem_t* element = snd_mixer_first_elem(mixer); element; element = snd_mixer_elem_next(element)) {
        if (!IsUsableVolume(element)) continue;
        // A second "Master" with index 1 does not match here, though it can still become the
        // fallback.
        if (std::string_view(snd_mixer_selem_get_name(element)) == "Master" && snd_mixer_selem_get_index(element) == 0)
            return element;
        if (!first) first = element;
    }
    return first;
}

template <class Visit>
void ForEachPlaybackChannel(snd_mixer_elem_t* element, Visit visit) {
    // The last id is included. Asking the element about each id keeps the callers from reading
    // channels it does not have.
    for (int channel = 0; channel <= SND_MIXER_SCHN_LAST; ++channel) {
        const auto id = static_cast<snd_mixer_selem_channel_id_t>(channel);
        if (snd_mixer_selem_has_playback_channel(element, id)) visit(id);
    }
}

}  // namespace

MMVolumeControl::MMVolumeControl(const char* device) {
    // The constructor has three steps that can fail, each with its own cleanup, since the
    // destructor does not run when it throws. Failures of Open and Connect become CreateError,
    // that of the monitor FatalError.
    try {
        Open(device);
    } catch (...) {
        VolumeControl::CreateError error;
        Core::SetCauseFromCurrentException(error);
        // element_ is set if Open got as far as choosing one, for instance when that element
        // turned out to have no playback switch. Its name belongs to the mixer, so it is copied
        // before the mixer is closed.
        if (element_)
            error << MixerElementInfo(Core::ErrorString(std::string(device) + ": " + snd_mixer_selem_get_name(element_)));
        RemoveWatches();
        // snd_mixer_open itself may have failed, so the handle can be null here. The two later
        // handlers run after a complete Open and need no such test.
        if (mixer_) snd_mixer_close(mixer_);
        throw error;
    }
    WindowsMessageMonitor* monitor = nullptr;
    try {
        monitor = &WindowsMessageMonitor::Instance();
    } catch (...) {
        VolumeControl::FatalError error;
        Core::SetCauseFromCurrentException(error);
        RemoveWatches();
        snd_mixer_close(mixer_);
        throw error;
    }
    try {
        // Connected only after Open has succeeded, because the handler reads the level and the
        // switch from the mixer.
        monitorConnection_ = monitor->Connect(MM_MIXM_CONTROL_CHANGE, [this](const MSG& message) { OnControlChange(message); });
    } catch (...) {
        VolumeControl::CreateError error;
        Core::SetCauseFromCurrentException(error);
        RemoveWatches();
        snd_mixer_close(mixer_);
        throw error;
    }
}

void MMVolumeControl::Open(const char* device) {
    Check(snd_mixer_open(&mixer_, 0));
    Check(snd_mixer_attach(mixer_, device));
    Check(snd_mixer_selem_register(mixer_, nullptr, nullptr));
    // Creates the elements, so the search has to follow it; attaching and registering have to come
    // first.
    Check(snd_mixer_load(mixer_));
    element_ = FindMasterElement(mixer_);
    if (!element_) Check(-ENOENT);
    // The playback switch is the mute control; an element without one cannot mute.
    if (!snd_mixer_selem_has_playback_switch(element_)) Check(-ENOTSUP);
    RecomputeScale();
    // The starting point for telling mute from volume changes. Without it, a mixer that starts
    // muted would have its first volume event reported as a mute change.
    lastSwitchOn_ = SwitchIsOn();

    snd_hctl_t* hctl = nullptr;
    Check(snd_mixer_get_hctl(mixer_, device, &hctl));
    echoesOwnChanges_ = snd_ctl_type(snd_hctl_ctl(hctl)) == SND_CTL_TYPE_HW;

    // From here on ALSA can reach this object through the private pointer, so the object must stay
    // at its address until the mixer is closed.
    snd_mixer_elem_set_callback_private(element_, this);
    snd_mixer_elem_set_callback(element_, OnElementEvent);
    WatchDescriptors();
}

void MMVolumeControl::WatchDescriptors() {
    const int count = snd_mixer_poll_descriptors_count(mixer_);
    // Ends the setup on a negative count, before it is used as a size.
    Check(count);
    descriptors_.resize(static_cast<std::size_t>(count));
    Check(snd_mixer_poll_descriptors(mixer_, descriptors_.data(), static_cast<unsigned>(count)));
    for (const pollfd& descriptor : descriptors_)
        watches_.push_back(g_unix_fd_add(descriptor.fd, static_cast<GIOCondition>(descriptor.events), OnPollReady, this));
}

void MMVolumeControl::RemoveWatches() noexcept {
    for (guint watch : watches_) g_source_remove(watch);
    watches_.clear();
}

// The constructor leaves an open mixer or throws, so mixer_ is not null here. The watches go
// before the mixer because it owns the descriptors they poll.
MMVolumeControl::~MMVolumeControl() {
    RemoveWatches();
    snd_mixer_close(mixer_);
    monitorConnection_.disconnect();
}

// On the GUI thread, from its main loop. Nothing may leave through the C callers.
gboolean MMVolumeControl::OnPollReady(gint fd, GIOCondition condition, gpointer self) {
    auto& control = *static_cast<MMVolumeControl*>(self);
    try {
        // Rebuilds the poll result ALSA expects: with descriptors 7 and 9 and a call for 9, 7 gets
        // no events and 9 gets the condition.
        for (pollfd& descriptor : control.descriptors_)
            descriptor.revents = static_cast<short>(descriptor.fd == fd ? condition : 0);
        unsigned short events = 0;
        snd_mixer_poll_descriptors_revents(control.mixer_, control.descriptors_.data(),
                                           static_cast<unsigned>(control.descriptors_.size()), &events);
        control.changedControls_.clear();
        const int result = snd_mixer_handle_events(control.mixer_);
        if (result < 0 || (events & (POLLERR | POLLHUP | POLLNVAL))) {
            // A broken mixer would wake the loop forever; it stays quiet from now on.
            Core::LogError(std::string("the volume mixer stopped reporting changes: ") +
                           snd_strerror(result < 0 ? result : -ENODEV));
            // The removed sources include the one running now, so the return value agrees with it.
            // Changes gathered in this pass are not dispatched.
            control.RemoveWatches();
            return G_SOURCE_REMOVE;
        }
        // Dispatched once the mixer is done, so that listeners may use it again.
        const std::vector<LPARAM> changed = std::move(control.changedControls_);
        control.changedControls_.clear();
        for (LPARAM controlId : changed) {
            MSG message{};
            message.message = MM_MIXM_CONTROL_CHANGE;
            // The handle in wParam lets OnControlChange ignore messages about another mixer;
            // lParam says which control changed.
            message.wParam = reinterpret_cast<WPARAM>(control.mixer_);
            message.lParam = controlId;
            WindowsMessageMonitor::Instance().Dispatch(message);
        }
    } catch (...) {
        Core::LogError("handling the volume mixer's events failed", Core::GetCurrentExceptionDetails());
    }
    return G_SOURCE_CONTINUE;
}

// Inside snd_mixer_handle_events, on the GUI thread.
int MMVolumeControl::OnElementEvent(snd_mixer_elem_t* element, unsigned int mask) {
    auto& control = *static_cast<MMVolumeControl*>(snd_mixer_elem_get_callback_private(element));
    // Tested by equality and first, since this mask contains the VALUE and INFO bits too. With
    // element_ null, later operations raise ENODEV through Element().
    if (mask == SND_CTL_EVENT_MASK_REMOVE) {
        control.element_ = nullptr;
        return 0;
    }
    if (!(mask & (SND_CTL_EVENT_MASK_VALUE | SND_CTL_EVENT_MASK_INFO))) return 0;
    try {
        const bool switchOn = control.SwitchIsOn();
        // With lastSwitchOn_ true, an event that finds the switch off is a mute change and stores
        // false; the next event with the switch still off is taken for a volume change.
        if (switchOn != control.lastSwitchOn_) {
            control.lastSwitchOn_ = switchOn;
            control.changedControls_.push_back(MuteControlId);
        } else {
            control.changedControls_.push_back(VolumeControlId);
        }
    } catch (...) {
        Core::LogError("reading the volume mixer's switch failed", Core::GetCurrentExceptionDetails());
    }
    return 0;
}

void MMVolumeControl::OnControlChange(const MSG& message) {
    if (message.wParam != reinterpret_cast<WPARAM>(mixer_)) return;
    if (message.lParam == VolumeControlId) {
        // An INFO event may mean a new range, and GetLevel would convert with the old minimum and
        // scale otherwise.
        RecomputeScale();
        NotifyLevelChanged(GetLevel());
    } else if (message.lParam == MuteControlId) {
        NotifySoundMuted(IsMuted());
    }
}

void MMVolumeControl::RecomputeScale() {
    Check(snd_mixer_selem_get_playback_volume_range(Element(), &minimum_, &maximum_));
    scale_ = MixerScale(minimum_, maximum_);
}

snd_mixer_elem_t* MMVolumeControl::Element() const {
    if (!element_) Check(-ENODEV);
    return element_;
}

bool MMVolumeControl::SwitchIsOn() const {
    bool on = false;
    ForEachPlaybackChannel(Element(), [&](snd_mixer_selem_channel_id_t channel) {
        int value = 0;
        // Sound on any channel means not muted, so the loop looks for one switch that is on and
        // passes over failed reads.
        if (snd_mixer_selem_get_playback_switch(element_, channel, &value) == 0 && value) on = true;
    });
    return on;
}

void MMVolumeControl::AnnounceOwnChange(LPARAM control) {
    // Posted, not dispatched, so SetLevel and Mute return before listeners hear of the change. The
    // message has the form OnPollReady builds, so both take the same path through OnControlChange.
    if (!echoesOwnChanges_) PostGuiThreadMessage(MM_MIXM_CONTROL_CHANGE, reinterpret_cast<WPARAM>(mixer_), control);
}

void MMVolumeControl::SetLevel(unsigned level) {
    Core::WrapFailures<VolumeControl::SetLevelError>([&] {
        Check(snd_mixer_selem_set_playback_volume_all(Element(), RawFromLevel(level, minimum_, scale_)));
        AnnounceOwnChange(VolumeControlId);
    });
}

unsigned MMVolumeControl::GetLevel() {
    return Core::WrapFailures<VolumeControl::GetLevelError>([&] {
        // Starts at the bottom of the range, so raw values of 12 and 30 over a minimum of 0 leave
        // 30.
        long highest = minimum_;
        ForEachPlaybackChannel(Element(), [&](snd_mixer_selem_channel_id_t channel) {
            long value = 0;
            Check(snd_mixer_selem_get_playback_volume(element_, channel, &value));
            highest = std::max(highest, value);
        });
        return LevelFromRaw(highest, minimum_, scale_);
    });
}

bool MMVolumeControl::IsMuted() {
    return Core::WrapFailures<VolumeControl::IsMutedError>([&] { return !SwitchIsOn(); });
}

void MMVolumeControl::Mute(bool mute) {
    Core::WrapFailures<VolumeControl::MuteError>([&] {
        // The switch is on when sound plays, so mute is written inverted: Mute(true) writes 0 to
        // all channels. A failed write throws here and leaves lastSwitchOn_ as it was.
        Check(snd_mixer_selem_set_playback_switch_all(Element(), mute ? 0 : 1));
        // When the mixer echoes, the event for this write does the reporting, and it counts as a
        // mute change only if lastSwitchOn_ still holds the old state.
        if (!echoesOwnChanges_) {
            // Announced here, so the next event of the element is not taken for a mute change.
            lastSwitchOn_ = !mute;
            AnnounceOwnChange(MuteControlId);
        }
    });
}
