// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Makes the standard output and error reach the console the program was
// started from, where the program is not given them as a matter of course (a
// Windows GUI program). Output already sent somewhere (a file, a pipe) stays
// there. Called before anything is printed; never fails.
void UseStartingConsole() noexcept;
