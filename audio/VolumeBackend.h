#pragma once

#include <memory>

class IVolumeControl;

// Chooses and builds this platform's volume backend; defined once per
// platform. Raises VolumeControl::CreateError or VolumeControl::FatalError.
std::unique_ptr<IVolumeControl> CreateVolumeBackend();
