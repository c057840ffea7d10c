// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/VolumeControl.h"

#include "audio/VolumeBackend.h"
#include "core/Connect.h"

// If building the backend throws, no VolumeControl exists. The handlers are attached only
// afterwards, so reports made while the backend is being built are lost.
VolumeControl::VolumeControl() : backend_(CreateVolumeBackend()) {
    Attach();
}

// The backend must not be null: Attach and every operation dereference it unchecked.
VolumeControl::VolumeControl(std::unique_ptr<VolumeBackend> backend) : backend_(std::move(backend)) {
    Attach();
}

// Defined here, where VolumeBackend is complete, because unique_ptr needs the full type to delete
// it and the header only declares it.
VolumeControl::~VolumeControl() = default;

// Kept out of the backend's header, which knows VolumeControl only as a declared name and so
// cannot name its nested error.
void VolumeBackend::SetDefaultOutputDevice(const std::string&) {
    throw VolumeControl::SetOutputDeviceError();
}

void VolumeControl::Attach() {
    // The handlers refer to the signals themselves, so each report becomes a
    // synchronous emission on the thread that delivers it.
    backend_->levelChangedHandler = [this](unsigned level) { levelChanged_(level); };
    backend_->soundMutedHandler = [this](bool muted) { soundMuted_(muted); };
}

void VolumeControl::SetLevel(unsigned level) {
    backend_->SetLevel(level);
}

unsigned VolumeControl::GetLevel() {
    return backend_->GetLevel();
}

bool VolumeControl::IsMuted() {
    return backend_->IsMuted();
}

void VolumeControl::Mute(bool mute) {
    backend_->Mute(mute);
}

std::vector<OutputDevice> VolumeControl::GetOutputDevices() {
    return backend_->GetOutputDevices();
}

void VolumeControl::SetDefaultOutputDevice(const std::string& id) {
    backend_->SetDefaultOutputDevice(id);
}

boost::signals2::connection VolumeControl::ConnectLevelChanged(const LevelChangedSignal::slot_type& handler) {
    return Core::ConnectSignal<ConnectError>(levelChanged_, handler, "LevelChanged");
}

boost::signals2::connection VolumeControl::ConnectSoundMuted(const SoundMutedSignal::slot_type& handler) {
    return Core::ConnectSignal<ConnectError>(soundMuted_, handler, "SoundMuted");
}
