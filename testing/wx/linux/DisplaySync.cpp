// SPDX-License-Identifier: GPL-3.0-or-later
// The GUI driver's side that knows the X server and GTK: a round trip makes
// the server hand over every event it has for us, and a frame of GTK's frame
// clock delivers the pointer motion GTK holds back until then.

#include "testing/wx/GuiDriver.h"

#include "testing/MainLoop.h"
#include "testing/Shell.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

namespace GuiDriver {

namespace {

using namespace std::chrono_literals;

// The toplevel whose frames to wait for: the focused one, else any on screen.
GtkWidget* ShownToplevel() {
    wxTopLevelWindow* shown = nullptr;
    for (wxWindow* window : wxTopLevelWindows) {
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        if (!top || !top->IsShownOnScreen()) continue;
        if (top->IsActive()) return top->GetHandle();
        if (!shown) shown = top;
    }
    return shown ? shown->GetHandle() : nullptr;
}

void WaitForFrame(GtkWidget* toplevel) {
    GdkFrameClock* clock = gtk_widget_get_frame_clock(toplevel);
    if (!clock) return;
    bool drawn = false;
    const gulong handler = g_signal_connect_swapped(
        clock, "after-paint", G_CALLBACK(+[](bool* flag) { *flag = true; }), &drawn);
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
    // A frame takes a few milliseconds; the bound only keeps a stopped clock from hanging the test.
    MainLoop::RunUntil([&] { return drawn; }, 2s);
    g_signal_handler_disconnect(clock, handler);
}

void SyncWithServer() {
    if (GdkDisplay* display = gdk_display_get_default()) gdk_display_sync(display);
}

}  // namespace

void Settle() {
    SyncWithServer();
    MainLoop::RunPending();
    if (GtkWidget* toplevel = ShownToplevel()) WaitForFrame(toplevel);
    MainLoop::RunPending();
}

wxColour ScreenPixel(const wxPoint& screen) {
    SyncWithServer();
    const std::string output = ShellOutput("import -window root -crop 1x1+" + std::to_string(screen.x) + "+" +
                                           std::to_string(screen.y) + " -depth 8 txt:- 2>/dev/null");
    // "0,0: (224,234,255)  #E0EAFF  srgb(224,234,255)"
    const std::size_t hash = output.find('#', output.find('\n'));
    if (hash == std::string::npos || hash + 7 > output.size()) return wxColour();
    return wxColour(wxString("#") + output.substr(hash + 1, 6));
}

// GTK is told of the focus by the X server: active means it has it.
bool TakesInput(wxTopLevelWindow& window) { return window.IsActive(); }

}  // namespace GuiDriver
