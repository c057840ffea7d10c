// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/VolumeBackend.h"

#include "audio/VolumeControl.h"
#include "audio/windows/BackendChoice.h"
#include "audio/windows/EndpointVolumeBackend.h"
#include "audio/windows/WaveMixerBackend.h"
#include "core/windows/WindowsError.h"

#include <windows.h>

namespace {

// Without a compatibility manifest newer systems answer 6.2, which chooses alike.
unsigned long MajorVersion() {
    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExW(&version)) {
        VolumeControl::FatalError error;
        Core::SetCause(error, WinUtil::WindowsError());
        throw error;
    }
    return version.dwMajorVersion;
}

}  // namespace

// Decided once: a backend that fails to build is not replaced by the other.
std::unique_ptr<VolumeBackend> CreateVolumeBackend() {
    if (BackendForMajorVersion(MajorVersion()) == WindowsVolumeBackend::Endpoint)
        return std::make_unique<EndpointVolumeBackend>();
    return std::make_unique<WaveMixerBackend>();
}

// Built on the GUI thread when asked for: the endpoint's objects live in its
// COM apartment and the mixer's callback window belongs to it.
std::future<std::unique_ptr<VolumeBackend>> StartCreatingVolumeBackend() {
    return std::async(std::launch::deferred, CreateVolumeBackend);
}
