// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ModalWindows.h"

#include <windows.h>

namespace {

// System message boxes are dialogs of the standard dialog class on this thread.
BOOL CALLBACK CancelDialog(HWND window, LPARAM) {
    wchar_t className[16] = {};
    if (GetClassNameW(window, className, 16) && lstrcmpW(className, L"#32770") == 0 && IsWindowVisible(window))
        EndDialog(window, IDCANCEL);
    return TRUE;
}

}  // namespace

void CloseNativeModalWindows() noexcept {
    EndMenu();
    EnumThreadWindows(GetCurrentThreadId(), CancelDialog, 0);
}
