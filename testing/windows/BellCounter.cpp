// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/BellCounter.h"

// Windows says nothing to other programs when MessageBeep sounds, and under
// Wine it rings the X server's bell, which a Windows program cannot watch.
struct BellCounter::Connection {};

const char* BellCounter::Deafness() { return "a Windows program cannot count the warning beeps the system sounds"; }

BellCounter::BellCounter() = default;
BellCounter::~BellCounter() = default;
bool BellCounter::IsListening() const { return false; }
int BellCounter::Take() { return 0; }
