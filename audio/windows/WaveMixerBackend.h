// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/VolumeBackend.h"

#include <boost/signals2/connection.hpp>

#include <windows.h>
#include <mmsystem.h>

#include <memory>

// The backend on the waveform-audio mixer: mixer device 0, the volume and
// mute controls of its first destination line. The mixer posts its
// control-change messages to a hidden window of this backend; the message
// monitor sees them on the GUI thread, and every one for either control is
// reported with the control's current state, whether it changed or not.
//
// Failures are the operation's VolumeControl error with a MultimediaError
// (the mixer's result code) as cause.
class WaveMixerBackend : public VolumeBackend {
public:
    // Raises VolumeControl::CreateError, or VolumeControl::FatalError when
    // the message monitor cannot be created. Nothing stays open after a failure.
    WaveMixerBackend();
    ~WaveMixerBackend() override;

    // Levels above 100 set 100.
    void SetLevel(unsigned level) override;
    unsigned GetLevel() override;
    bool IsMuted() override;
    void Mute(bool mute) override;

    // The open mixer: its control-change messages carry it.
    HMIXER Handle() const noexcept { return mixer_; }

private:
    enum class Control { Volume, Mute };

    void Open();
    void Close() noexcept;
    MIXERCONTROLW FindControl(DWORD type) const;
    void RecomputeScale();
    void OnControlChange(const MSG& message);
    void Report(Control control) noexcept;
    DWORD ReadValue(DWORD controlId) const;
    void WriteValue(DWORD controlId, DWORD value) const;

    HWND window_ = nullptr;
    HMIXER mixer_ = nullptr;
    DWORD lineId_ = 0;
    DWORD volumeControlId_ = 0;
    DWORD muteControlId_ = 0;
    long minimum_ = 0;
    float scale_ = 0.0f;
    boost::signals2::scoped_connection monitorConnection_;
    // Reports posted to the GUI thread run only while this backend lives.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
