// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Asks whether to quit Sonari, in the platform's own message box, and waits
// for the answer: true for Yes.
bool AskToQuit();
