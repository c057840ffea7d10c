// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/KeyboardGrab.h"

// Registered hot keys are taken by the system before any window sees them;
// the capture control works with what reaches it.
void GrabKeyboard(wxWindow&) noexcept {}
void UngrabKeyboard(wxWindow&) noexcept {}

bool CaptureSeesRegisteredHotKeys() noexcept { return false; }
