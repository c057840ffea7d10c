// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class wxWindow;

// Where hot keys are passive grabs (X11), a registered combination never
// reaches the focused window. While the capture control has the focus it
// takes the keyboard, so every combination reaches it and can be tried.
void GrabKeyboard(wxWindow& window) noexcept;
void UngrabKeyboard(wxWindow& window) noexcept;
// Whether the capture control gets the registered hot keys too, and so can
// refuse them: Windows hands a registered combination to its owner first.
bool CaptureSeesRegisteredHotKeys() noexcept;
