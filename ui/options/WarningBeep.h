#pragma once

// The system's warning sound, played when the user tries something refused.
void PlayWarningBeep() noexcept;
