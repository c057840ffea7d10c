// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LayoutDirection.h"

// Left to GTK, which takes each widget's default direction from the locale's
// own translations. The toolkit's answer would come out the same, but finding
// it builds its table of every language it knows, some 0.3 MiB of heap kept
// for the life of the program, when the first window is made.
wxLayoutDirection DefaultLayoutDirection(const wxApp&) { return wxLayout_Default; }
