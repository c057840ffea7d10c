// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/DialogPort.h"

#include <wx/window.h>

#include <windows.h>

// Without WS_CLIPCHILDREN the dialog's own painting covers the area under
// its children, and labels that skip erasing their background show it.
void AllowPaintingUnderChildren(wxWindow& dialog) {
    const HWND window = static_cast<HWND>(dialog.GetHandle());
    const LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
    ::SetWindowLongPtrW(window, GWL_STYLE, style & ~static_cast<LONG_PTR>(WS_CLIPCHILDREN));
}
