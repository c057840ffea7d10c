// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/TestSound.h"

#include <windows.h>
#include <mmsystem.h>

// Starts the module's VolumeTestSound resource and returns without waiting for it to finish.
void PlayTestSound() noexcept {
    PlaySoundW(L"VolumeTestSound", GetModuleHandleW(nullptr), SND_RESOURCE | SND_ASYNC);
}
