#include "ui/options/WarningBeep.h"

#include <windows.h>

void PlayWarningBeep() noexcept { ::MessageBeep(MB_ICONWARNING); }
