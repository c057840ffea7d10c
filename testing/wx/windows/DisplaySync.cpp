// SPDX-License-Identifier: GPL-3.0-or-later
// The GUI driver's side that knows Windows: painting is synchronous once the
// queue is empty, and the screen is read back through the desktop's DC.

#include "testing/wx/GuiDriver.h"

#include "testing/MainLoop.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include <windows.h>

namespace GuiDriver {

void Settle() {
    MainLoop::RunPending();
    // The toolkit's loop would run its queued events and idle time (where
    // destroyed windows go) once the queue is empty; the test's loop does not.
    if (wxTheApp) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
    for (wxWindow* window : wxTopLevelWindows) {
        if (window->IsShownOnScreen()) UpdateWindow(static_cast<HWND>(window->GetHandle()));
    }
    GdiFlush();
    MainLoop::RunPending();
}

wxColour ScreenPixel(const wxPoint& screen) {
    HDC desktop = GetDC(nullptr);
    const COLORREF pixel = GetPixel(desktop, screen.x, screen.y);
    ReleaseDC(nullptr, desktop);
    if (pixel == CLR_INVALID) return wxColour();
    return wxColour(GetRValue(pixel), GetGValue(pixel), GetBValue(pixel));
}

// The system's foreground window gets the input; under Wine it follows the X
// server's focus, which may come after the toolkit activated the window.
bool TakesInput(wxTopLevelWindow& window) {
    return GetForegroundWindow() == static_cast<HWND>(window.GetHandle());
}

}  // namespace GuiDriver
