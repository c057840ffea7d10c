// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/wx/GuiDriver.h"
#include "ui/options/MousePage.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include <cstdlib>

namespace {

using namespace GuiDriver;

// The note on what a Wayland session leaves of the mouse gestures: there only in such a session.
TEST(MousePageSessionTest, AWaylandSessionGetsANoteOnWhatStillWorks) {
    for (const bool wayland : {false, true}) {
        SCOPED_TRACE(wayland ? "Wayland" : "X11");
        if (wayland) setenv("WAYLAND_DISPLAY", "wayland-0", 1);
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Mouse page");
        auto* page = new MousePage(frame);
        const auto* note = dynamic_cast<wxStaticText*>(page->FindWindow("sessionNote"));
        if (wayland) {
            ASSERT_NE(nullptr, note);
            wxString text = note->GetLabel();
            text.Replace("\n", " ");  // wrapped to the page's width
            EXPECT_TRUE(text.StartsWith("In this Wayland session the mouse wheel")) << text;
            EXPECT_TRUE(text.Contains("The wheel over the tray icon works everywhere.")) << text;
        } else {
            EXPECT_EQ(nullptr, note);
        }
        unsetenv("WAYLAND_DISPLAY");
        frame->Destroy();
        Settle();
    }
}

}  // namespace
