// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/linux/PulseVolumeBackend.h"

#include "audio/VolumeControl.h"
#include "audio/linux/ErrorCategories.h"
#include "audio/linux/SinkConnection.h"
#include "audio/linux/SinkVolume.h"
#include "core/GuiThread.h"

#include <pulse/error.h>

PulseVolumeBackend::PulseVolumeBackend()
    : alive_(std::make_shared<bool>(true)),
      levelReport_([this](unsigned changed) { NotifyLevelChanged(changed); }) {
    sink_ = Core::WrapFailures<VolumeControl::CreateError>([] { return std::make_unique<SinkConnection>(); });
    // In this order; their own errors leave the constructor as they are.
    const unsigned level = GetLevel();
    const bool muted = IsMuted();
    const std::weak_ptr<void> alive = alive_;
    filter_ = std::make_unique<VolumeChangeFilter>(
        level, muted,
        [this](unsigned changed) { levelReport_(changed); },
        [this, alive](bool changed) {
            GuiThread::PostWhileAlive(alive, [this, changed] { NotifySoundMuted(changed); });
        });
    Core::WrapFailures<VolumeControl::CreateError>([&] {
        sink_->Subscribe([this](const SinkReading& reading, bool reconnected) {
            OnSinkChanged(ScalarFromSinkVolume(reading.volume), reading.muted, reconnected);
        });
    });
}

PulseVolumeBackend::~PulseVolumeBackend() {
    // The library's thread must stop before the filter it feeds goes away.
    sink_.reset();
}

// On the client library's thread.
void PulseVolumeBackend::OnSinkChanged(float scalar, bool muted, bool reconnected) {
    const VolumeReading record{scalar, muted};
    filter_->OnNotify(&record);
    // After the server came back both may have changed meanwhile: the second
    // pass reports the level that the first one left for later.
    if (reconnected) filter_->OnNotify(&record);
}

void PulseVolumeBackend::SetLevel(unsigned level) {
    Core::WrapFailures<VolumeControl::SetLevelError>([&] {
        // The server would take volumes above the normal one; the endpoint refuses them.
        if (level > 100) throw Core::SystemError(PA_ERR_INVALID, PulseAudioCategory());
        sink_->SetVolume(SinkVolumeFromLevel(level));
    });
}

unsigned PulseVolumeBackend::GetLevel() {
    return Core::WrapFailures<VolumeControl::GetLevelError>([&] { return LevelFromSinkVolume(sink_->Read().volume); });
}

bool PulseVolumeBackend::IsMuted() {
    return Core::WrapFailures<VolumeControl::IsMutedError>([&] { return sink_->Read().muted; });
}

void PulseVolumeBackend::Mute(bool mute) {
    Core::WrapFailures<VolumeControl::MuteError>([&] { sink_->SetMute(mute); });
}

std::vector<OutputDevice> PulseVolumeBackend::GetOutputDevices() {
    return Core::WrapFailures<VolumeControl::GetOutputDevicesError>([&] {
        std::string defaultSink;
        std::vector<OutputDevice> devices;
        for (SinkListing& sink : sink_->ListSinks(defaultSink)) {
            const bool isDefault = sink.name == defaultSink;
            devices.push_back({std::move(sink.name), std::move(sink.description), isDefault});
        }
        return devices;
    });
}

void PulseVolumeBackend::SetDefaultOutputDevice(const std::string& id) {
    Core::WrapFailures<VolumeControl::SetOutputDeviceError>([&] { sink_->SetDefaultSink(id); });
}
