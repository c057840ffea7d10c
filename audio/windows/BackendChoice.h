// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which volume backend a Windows system gets, by its major version alone:
// the audio endpoint service exists from 6 (Vista) on.
enum class WindowsVolumeBackend { Endpoint, WaveMixer };

constexpr WindowsVolumeBackend BackendForMajorVersion(unsigned long major) noexcept {
    return major >= 6 ? WindowsVolumeBackend::Endpoint : WindowsVolumeBackend::WaveMixer;
}
