#include "ui/options/WarningBeep.h"

#include <wx/utils.h>

// GTK has a single bell; it rings through the X server.
void PlayWarningBeep() noexcept { wxBell(); }
