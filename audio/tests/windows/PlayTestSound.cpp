// SPDX-License-Identifier: GPL-3.0-or-later
// Plays the test sound from this program's resources, as Sonari does, and
// stays long enough for it to be heard: the sound plays asynchronously.
#include "audio/TestSound.h"

#include <windows.h>

int main() {
    PlayTestSound();
    Sleep(1500);
    return 0;
}
