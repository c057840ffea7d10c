// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Closes the innermost of the toolkit's modal dialogs and every message box
// and pop-up menu the program has open, as their Cancel or Escape would:
// their modal loops return and nothing is applied. Called again once that
// loop has returned, it closes the next. Used when the program is asked to end.
void CloseModalWindows() noexcept;

// The platform's own modal windows that the toolkit does not track (native
// message boxes, pop-up menus); defined once per platform.
void CloseNativeModalWindows() noexcept;
