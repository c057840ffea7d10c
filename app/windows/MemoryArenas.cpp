// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MemoryArenas.h"

// The Windows heap has no per-thread arenas to limit.
void UseOneMemoryArena() noexcept {}
