// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/windows/WaveMixerBackend.h"

#include "audio/MixerLevel.h"
#include "audio/VolumeControl.h"
#include "audio/windows/MultimediaError.h"
#include "core/GuiThread.h"
#include "core/Log.h"
#include "core/windows/WindowsError.h"
#include "core/windows/WindowsMessageMonitor.h"

namespace {

// Turns a result code into an exception. The mixer calls go through here except mixerClose, whose
// failure is only logged because Close must not throw.
void Check(MMRESULT result) {
    if (result != MMSYSERR_NOERROR) throw MultimediaError(result);
}

// The mixer functions take this general handle type; the MIXER_OBJECTF_HMIXER flag passed with it
// says that it is an open mixer handle and not a device number.
HMIXEROBJ AsObject(HMIXER mixer) {
    return reinterpret_cast<HMIXEROBJ>(mixer);
}

// One channel: the value stands for every channel alike.
MIXERCONTROLDETAILS DetailsOf(DWORD controlId, void* value) {
    // The structure only points at the value, which must be a DWORD that outlives the mixer call.
    MIXERCONTROLDETAILS details{};
    details.cbStruct = sizeof details;
    details.dwControlID = controlId;
    details.cChannels = 1;
    details.cMultipleItems = 0;
    details.cbDetails = sizeof(DWORD);
    details.paDetails = value;
    return details;
}

}  // namespace

WaveMixerBackend::WaveMixerBackend() {
    try {
        // The destructor does not run when a constructor throws, so both handlers call Close to
        // release what Open had acquired by then. A message monitor that cannot be created becomes
        // FatalError, anything else CreateError; each carries the original exception as its cause.
        Open();
    } catch (const WindowsMessageMonitor::CreateError&) {
        Close();
        VolumeControl::FatalError error;
        Core::SetCauseFromCurrentException(error);
        throw error;
    } catch (...) {
        Close();
        VolumeControl::CreateError error;
        Core::SetCauseFromCurrentException(error);
        throw error;
    }
}

WaveMixerBackend::~WaveMixerBackend() {
    Close();
}

void WaveMixerBackend::Open() {
    // A hidden window only to receive the mixer's messages.
    window_ = CreateWindowExW(0, L"BUTTON", L"", 0, 0, 0, 1, 1, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window_) throw WinUtil::WindowsError();
    // The window must exist first, as CALLBACK_WINDOW makes it the target of the mixer's change
    // messages.
    Check(mixerOpen(&mixer_, 0, reinterpret_cast<DWORD_PTR>(window_), 0, CALLBACK_WINDOW));

    MIXERLINEW line{};
    line.cbStruct = sizeof line;
    // Selects the mixer's first destination line; the volume and mute controls are both looked up
    // on it.
    line.dwDestination = 0;
    Check(mixerGetLineInfoW(AsObject(mixer_), &line, MIXER_OBJECTF_HMIXER | MIXER_GETLINEINFOF_DESTINATION));
    lineId_ = line.dwLineID;
    // Both controls are required: if the line lacks either, FindControl throws and the backend is
    // not created.
    volumeControlId_ = FindControl(MIXERCONTROL_CONTROLTYPE_VOLUME).dwControlID;
    muteControlId_ = FindControl(MIXERCONTROL_CONTROLTYPE_MUTE).dwControlID;
    RecomputeScale();

    // Connected last, when the handle, control ids and scale that the handler and its reports use
    // are all set.
    monitorConnection_ = WindowsMessageMonitor::Instance().Connect(
        MM_MIXM_CONTROL_CHANGE, [this](const MSG& message) { OnControlChange(message); });
}

// Undoes Open in reverse: first no more messages are handled, then the mixer is closed, then the
// window it reports to is destroyed. Handles still null are skipped and closed ones are reset, so
// it also serves an Open that stopped halfway.
void WaveMixerBackend::Close() noexcept {
    monitorConnection_.disconnect();
    if (mixer_) {
        const MMRESULT result = mixerClose(mixer_);
        if (result != MMSYSERR_NOERROR) Core::LogError("the volume mixer could not be closed", MultimediaError(result));
    }
    mixer_ = nullptr;
    if (window_ && !DestroyWindow(window_))
        Core::LogError("the volume mixer's window could not be destroyed", WinUtil::WindowsError());
    window_ = nullptr;
}

MIXERCONTROLW WaveMixerBackend::FindControl(DWORD type) const {
    MIXERCONTROLW control{};
    control.cbStruct = sizeof control;
    MIXERLINECONTROLSW controls{};
    controls.cbStruct = sizeof controls;
    controls.dwLineID = lineId_;
    controls.dwControlType = type;
    // Room for exactly one control, written into the local structure through pamxctrl; ONEBYTYPE
    // asks for the line's first control of the given type.
    controls.cControls = 1;
    controls.cbmxctrl = sizeof control;
    controls.pamxctrl = &control;
    Check(mixerGetLineControlsW(AsObject(mixer_), &controls, MIXER_OBJECTF_HMIXER | MIXER_GETLINECONTROLSF_ONEBYTYPE));
    return control;
}

// The bounds are read again at every change: a driver may change them.
void WaveMixerBackend::RecomputeScale() {
    const MIXERCONTROLW volume = FindControl(MIXERCONTROL_CONTROLTYPE_VOLUME);
    // SetLevel and GetLevel convert with this minimum and scale, so the two are always renewed
    // together from one reading.
    minimum_ = static_cast<long>(volume.Bounds.dwMinimum);
    scale_ = MixerScale(minimum_, static_cast<long>(volume.Bounds.dwMaximum));
}

// Inside the message monitor's hook: the report is posted, so listeners run
// from the GUI thread's queue, outside the hook.
void WaveMixerBackend::OnControlChange(const MSG& message) {
    // The monitor selects by message type alone, so changes of another open mixer handle are
    // dropped here. wParam carries the mixer handle and lParam the id of the changed control.
    if (reinterpret_cast<HMIXER>(message.wParam) != mixer_) return;
    const auto controlId = static_cast<DWORD>(message.lParam);
    if (controlId == volumeControlId_) {
        GuiThread::PostWhileAlive(alive_, [this] { Report(Control::Volume); });
    } else if (controlId == muteControlId_) {
        GuiThread::PostWhileAlive(alive_, [this] { Report(Control::Mute); });
    }
}

void WaveMixerBackend::Report(Control control) noexcept {
    try {
        if (control == Control::Volume) {
            // Must come before GetLevel, which would otherwise convert the new raw value with the
            // old bounds.
            RecomputeScale();
            NotifyLevelChanged(GetLevel());
        } else {
            NotifySoundMuted(IsMuted());
        }
    } catch (...) {
        // Nothing may leave a noexcept function, so a failed reading is logged and that change
        // goes unreported.
        Core::LogCurrentException("reading the volume mixer after a change failed");
    }
}

DWORD WaveMixerBackend::ReadValue(DWORD controlId) const {
    DWORD value = 0;
    MIXERCONTROLDETAILS details = DetailsOf(controlId, &value);
    // The mixer writes the result into value through the pointer held in details.
    Check(mixerGetControlDetailsW(AsObject(mixer_), &details, MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE));
    return value;
}

void WaveMixerBackend::WriteValue(DWORD controlId, DWORD value) const {
    // The parameter is this function's own copy, so its address can be handed over as the buffer.
    MIXERCONTROLDETAILS details = DetailsOf(controlId, &value);
    Check(mixerSetControlDetails(AsObject(mixer_), &details, MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE));
}

void WaveMixerBackend::SetLevel(unsigned level) {
    Core::WrapFailures<VolumeControl::SetLevelError>([&] {
        // Maps the level onto the driver's raw range; GetLevel makes the reverse conversion with
        // the same minimum and scale.
        WriteValue(volumeControlId_, static_cast<DWORD>(RawFromLevel(level, minimum_, scale_)));
    });
}

unsigned WaveMixerBackend::GetLevel() {
    return Core::WrapFailures<VolumeControl::GetLevelError>([&] {
        return LevelFromRaw(static_cast<long>(ReadValue(volumeControlId_)), minimum_, scale_);
    });
}

bool WaveMixerBackend::IsMuted() {
    // Any nonzero value counts as muted, while Mute writes exactly 1 or 0.
    return Core::WrapFailures<VolumeControl::IsMutedError>([&] { return ReadValue(muteControlId_) != 0; });
}

void WaveMixerBackend::Mute(bool mute) {
    Core::WrapFailures<VolumeControl::MuteError>([&] { WriteValue(muteControlId_, mute ? 1 : 0); });
}
