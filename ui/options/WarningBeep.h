// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The system's warning sound, played when the user tries something refused.
void PlayWarningBeep() noexcept;
