// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MemoryArenas.h"

#include <malloc.h>

// All threads then share one glibc arena: less memory, more contention.
void UseOneMemoryArena() noexcept { mallopt(M_ARENA_MAX, 1); }
