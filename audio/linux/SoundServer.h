// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a sound server answers a connection now. Never starts one.
bool SoundServerAnswers() noexcept;
