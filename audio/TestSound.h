// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starts the short test sound on the default output and returns at once.
// Failures are ignored: a missing beep is no reason to bother the user.
void PlayTestSound() noexcept;
