// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/OutputDevice.h"
#include "core/Error.h"

#include <boost/signals2/connection.hpp>
#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

class VolumeBackend;

// The one object through which the program reads and sets the master volume
// and hears of its changes, whoever made them. It hides which backend is in
// use and does no arithmetic of its own.
//
// Every operation is called on the GUI thread. The signals are emitted on the
// GUI thread too, always after the change that caused them (never from inside
// SetLevel or Mute), in the order the backend learned of the changes.
class VolumeControl {
public:
    SONARI_ERROR(VolumeControl, Error, Core::RuntimeError);
    SONARI_ERROR(VolumeControl, CreateError, Error);
    SONARI_ERROR(VolumeControl, SetLevelError, Error);
    SONARI_ERROR(VolumeControl, GetLevelError, Error);
    SONARI_ERROR(VolumeControl, MuteError, Error);
    SONARI_ERROR(VolumeControl, IsMutedError, Error);
    SONARI_ERROR(VolumeControl, GetOutputDevicesError, Error);
    SONARI_ERROR(VolumeControl, SetOutputDeviceError, Error);
    SONARI_ERROR(VolumeControl, ConnectError, ::ConnectError);
    SONARI_ERROR(VolumeControl, FatalError, Core::FatalError);

    using LevelChangedSignal = boost::signals2::signal<void(unsigned)>;
    using SoundMutedSignal = boost::signals2::signal<void(bool)>;

    // Chooses the platform's backend once and builds it; a failed construction
    // is not retried with the other backend.
    VolumeControl();
    // Uses the given backend: one built ahead (StartCreatingVolumeBackend), or
    // one that a test or tool picked itself.
    explicit VolumeControl(std::unique_ptr<VolumeBackend> backend);
    ~VolumeControl();

    VolumeControl(const VolumeControl&) = delete;
    VolumeControl& operator=(const VolumeControl&) = delete;

    void SetLevel(unsigned level);
    unsigned GetLevel();
    bool IsMuted();
    void Mute(bool mute);

    // The outputs to choose from, in the sound system's order; empty where
    // the backend cannot choose. Raises GetOutputDevicesError.
    std::vector<OutputDevice> GetOutputDevices();
    // Makes the output with this id the default and controls it from now on;
    // its level and mute state are reported as for any change of the
    // default. Raises SetOutputDeviceError, also for an output that is gone.
    void SetDefaultOutputDevice(const std::string& id);

    // "LevelChanged"(level): the output's level is now `level` percent.
    boost::signals2::connection ConnectLevelChanged(const LevelChangedSignal::slot_type& handler);
    // "SoundMuted"(muted): the output has just become muted (true) or unmuted (false).
    boost::signals2::connection ConnectSoundMuted(const SoundMutedSignal::slot_type& handler);

private:
    void Attach();

    LevelChangedSignal levelChanged_;
    SoundMutedSignal soundMuted_;
    // Declared last so that it goes first: its reports stop before the signals go.
    std::unique_ptr<VolumeBackend> backend_;
};
