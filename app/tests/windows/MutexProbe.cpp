// SPDX-License-Identifier: GPL-3.0-or-later
// Exits with 0 while some process holds the named mutex the installer looks
// for, 1 once none does: what the start-up test asks after Sonari ended.
#include <windows.h>

int main() {
    const HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, L"SonariMutex");
    if (!mutex) return 1;
    CloseHandle(mutex);
    return 0;
}
