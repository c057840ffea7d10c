// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LayoutDirection.h"

#include <gtk/gtk.h>

// GTK lays every widget out in its default direction, and the toolkit's
// windows follow their widgets.
void FollowInterfaceDirection(bool rightToLeft) {
    gtk_widget_set_default_direction(rightToLeft ? GTK_TEXT_DIR_RTL : GTK_TEXT_DIR_LTR);
}

// Left to GTK, as above. The toolkit's answer would come out the same, but
// finding it builds its table of every language it knows, some 0.3 MiB of
// heap kept for the life of the program, when the first window is made.
wxLayoutDirection DefaultLayoutDirection(const wxApp&) { return wxLayout_Default; }
