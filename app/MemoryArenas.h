// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Keeps every thread's allocations in one heap. The sound server's client
// thread otherwise gets an arena of its own, hundreds of KiB of private pages
// for a few small buffers, while the program allocates almost nothing.
void UseOneMemoryArena() noexcept;
