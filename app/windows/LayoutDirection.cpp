// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LayoutDirection.h"

// The toolkit's own answer, from the locale the language set up: windows are
// mirrored for right-to-left languages when they are made.
wxLayoutDirection DefaultLayoutDirection(const wxApp& app) { return app.wxApp::GetLayoutDirection(); }
