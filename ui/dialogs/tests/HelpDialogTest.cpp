// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/MainLoop.h"
#include "testing/wx/GuiDriver.h"
#include "testing/wx/ModalDialogs.h"
#include "ui/dialogs/HelpDialog.h"
#include "ui/dialogs/HelpPages.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>

#include <algorithm>

namespace {

using GuiDriver::RunModal;

HelpRows DefaultRows() { return MakeHelpRows(GetDefaultHotKeys(), Modifiers(Modifiers::Ctrl | Modifiers::Alt)); }

void Follow(HelpDialog& dialog, const wxString& href) {
    // The path a click on a link takes inside the view.
    dialog.GetHtmlView()->OnLinkClicked(wxHtmlLinkInfo(href));
}

// The first cell, at or below `cell`, that links to `href`.
const wxHtmlCell* FindLinkCell(const wxHtmlCell* cell, const wxString& href) {
    // Walks the siblings and goes down into each container first, so the match is the first in
    // page order. A link is only looked for on cells without children.
    for (; cell; cell = cell->GetNext()) {
        if (const wxHtmlCell* child = cell->GetFirstChild()) {
            if (const wxHtmlCell* found = FindLinkCell(child, href)) return found;
        } else if (wxHtmlLinkInfo* link = cell->GetLink(); link && link->GetHref() == href) {
            return cell;
        }
    }
    return nullptr;
}

// The screen position of the first link to `href` on the shown page.
bool FindLink(wxHtmlWindow& view, const wxString& href, wxPoint& screen) {
    const wxHtmlCell* cell = FindLinkCell(view.GetInternalRepresentation(), href);
    if (!cell) return false;
    // The middle of the cell, in page coordinates, which do not change when the view scrolls.
    const wxPoint inPage = cell->GetAbsPos() + wxPoint(cell->GetWidth() / 2, cell->GetHeight() / 2);
    // Scrolled into the middle of the view first, as a user would.
    int unitX = 0, unitY = 0;
    view.GetScrollPixelsPerUnit(&unitX, &unitY);
    // Scroll counts in scroll units, not pixels. With a link at y 900, a client height of 608 and
    // units of 16, the target is (900 - 304) / 16 = 37. A link in the upper half of the first
    // screen would give a negative value, hence the lower bound of 0.
    if (unitY > 0) view.Scroll(0, std::max(0, (inPage.y - view.GetClientSize().y / 2) / unitY));
    GuiDriver::Settle();
    // Converted only after the scroll has been made, because CalcScrolledPosition subtracts the
    // view's current offset.
    screen = view.ClientToScreen(view.CalcScrolledPosition(inPage));
    return true;
}

TEST(HelpDialogTest, ShapedBorderlessWindowWithViewAndCloseButtonInPlace) {
    const HelpRows rows = DefaultRows();
    HelpDialog dialog(rows);
    EXPECT_TRUE(dialog.HasFlag(wxFRAME_SHAPED));
    EXPECT_TRUE(dialog.HasFlag(wxFRAME_NO_TASKBAR));
    EXPECT_FALSE(dialog.HasFlag(wxCAPTION));
    EXPECT_EQ("Help - Sonari", dialog.GetTitle());
    EXPECT_EQ(1u, dialog.GetIcons().GetIconCount());
    EXPECT_EQ(wxSize(640, 700), dialog.GetClientSize());
    EXPECT_EQ(*wxLIGHT_GREY, dialog.GetBackgroundColour());

    wxHtmlWindow* view = dialog.GetHtmlView();
    // 31 + 578 + 31 makes up the client width of 640, so the view has equal margins left and
    // right.
    EXPECT_EQ(wxRect(31, 31, 578, 608), view->GetRect());
    EXPECT_EQ("htmlWindow", view->GetName());
    EXPECT_EQ(dialog.MakePage("howToUsePage"), dialog.GetShownPage()) << "the guide comes first";

    wxButton* close = dialog.GetCloseButton();
    EXPECT_EQ(wxID_OK, close->GetId());
    EXPECT_EQ("Close", close->GetLabel());
    EXPECT_EQ(658, close->GetPosition().y);
    // The button's width depends on the platform's font and theme, so its place is worked out from
    // the actual size: a button 90 wide has to start at (640 - 90) / 2 = 275.
    EXPECT_EQ((640 - close->GetSize().x) / 2, close->GetPosition().x);
}

TEST(HelpDialogTest, PageLinksSwitchPagesAndOtherLinksDoNothing) {
    const HelpRows rows = DefaultRows();
    HelpDialog dialog(rows);
    const wxString guide = dialog.MakePage("howToUsePage");
    const wxString table = dialog.MakePage("hotKeysPage");
    EXPECT_EQ(MakeHelpPage("hotKeysPage", rows), table) << "the table is made of the rows given";

    Follow(dialog, "hotKeysPage");
    EXPECT_EQ(table, dialog.GetShownPage());
    Follow(dialog, "howToUsePage");
    EXPECT_EQ(guide, dialog.GetShownPage());
    // Leaves the table on show, so that a link below that wrongly led to the guide would be
    // noticed.
    Follow(dialog, "hotKeysPage");
    EXPECT_EQ(table, dialog.GetShownPage()) << "regenerated identically";

    bool emitted = false;
    dialog.ConnectOptionsLinkClicked([&] { emitted = true; });
    // Covers a web address, an unknown and an empty signal name, a local file, and a page name
    // that differs only in case.
    for (const char* href : {"http://localhost/", "emit:Other", "emit:", "file:///etc/passwd", "HOTKEYSPAGE"}) {
        Follow(dialog, href);
        EXPECT_EQ(table, dialog.GetShownPage()) << href;
        // GetOpenedPage is filled when the view loads a location by itself; it stays empty while
        // the dialog hands over the page text.
        EXPECT_EQ(wxString(), dialog.GetHtmlView()->GetOpenedPage()) << "the view loads nothing itself";
    }
    EXPECT_FALSE(emitted);
}

TEST(HelpDialogTest, OptionsLinkEndsTheRunThenEmits) {
    const HelpRows rows = DefaultRows();
    HelpDialog dialog(rows);
    int emitted = 0;
    // Starts as true so that the final check can pass only if the callback has run and stored
    // false.
    bool modalWhenEmitted = true;
    dialog.ConnectOptionsLinkClicked([&] {
        ++emitted;
        modalWhenEmitted = GuiDriver::InModalRun(dialog);
    });
    // The link has to be followed from inside the modal run, since the test is about the order of
    // ending that run and emitting. The expected 0 differs from both wxID_OK and wxID_ABORT, so it
    // tells this ending from the Close button's.
    const int result = RunModal(dialog, [&] { Follow(dialog, "emit:OptionsLinkClicked"); });
    EXPECT_EQ(0, result);
    EXPECT_EQ(1, emitted);
    EXPECT_FALSE(modalWhenEmitted) << "the help is told to close before the options open";
}

TEST(HelpDialogTest, ClickingTheLinksWithTheMouse) {
    const HelpRows rows = DefaultRows();
    HelpDialog dialog(rows);
    bool emitted = false;
    dialog.ConnectOptionsLinkClicked([&] { emitted = true; });
    wxString afterFirstClick;
    const int result = RunModal(dialog, [&] {
        wxPoint at;
        ASSERT_TRUE(FindLink(*dialog.GetHtmlView(), "hotKeysPage", at));
        GuiDriver::Click(at);
        // Kept in a variable because the comparison comes only after the run has ended.
        afterFirstClick = dialog.GetShownPage();
        // Has to be looked up afresh: the first click replaced the page, and the earlier position
        // belonged to the old one.
        ASSERT_TRUE(FindLink(*dialog.GetHtmlView(), "emit:OptionsLinkClicked", at));
        GuiDriver::Click(at);
        // If the second click did not end the run, this does. The result is then wxID_ABORT and
        // the check for 0 fails, instead of ShowModal blocking forever.
        if (GuiDriver::InModalRun(dialog)) dialog.EndModal(wxID_ABORT);
    });
    EXPECT_EQ(dialog.MakePage("hotKeysPage"), afterFirstClick);
    EXPECT_TRUE(emitted);
    EXPECT_EQ(0, result);
}

// White mask pixels are cut away: the rounded corners show what lies below.
TEST(HelpDialogTest, WindowHasTheOutlineOfTheMask) {
    const HelpRows rows = DefaultRows();
    HelpDialog dialog(rows);
    ASSERT_TRUE(GuiDriver::ShowAndWait(dialog));
    const wxPoint origin = dialog.ClientToScreen(wxPoint(0, 0));
    // One pixel outside the top left corner, this is the reference for what lies behind the
    // window. The corner checks take the background to have the same colour at both corners.
    const wxColour below = GuiDriver::ScreenPixel(origin - wxPoint(1, 1));
    ASSERT_TRUE(below.IsOk());
    // The screen may show the drawing later than it was made (Wine draws through the X server).
    MainLoop::RunUntil([&] {
        // Waits for the two points the window has to cover, not for the corners: those match
        // `below` even before anything is drawn, so they could not show that drawing is done. The
        // points are the middle of the top edge (640 / 2 = 320) and of the left edge (700 / 2 =
        // 350), 3 pixels in.
        return GuiDriver::ScreenPixel(origin + wxPoint(320, 3)) != below &&
               GuiDriver::ScreenPixel(origin + wxPoint(3, 350)) != below;
    });
    EXPECT_EQ(below, GuiDriver::ScreenPixel(origin)) << "the corner is see-through";
    // The last pixel of the 640 x 700 window, in the corner opposite the origin.
    EXPECT_EQ(below, GuiDriver::ScreenPixel(origin + wxPoint(639, 699)));
    EXPECT_NE(below, GuiDriver::ScreenPixel(origin + wxPoint(320, 3))) << "the window covers the top edge";
    EXPECT_NE(below, GuiDriver::ScreenPixel(origin + wxPoint(3, 350))) << "and the left edge";
}

TEST(HelpDialogTest, CloseButtonEndsTheRunWithOk) {
    const HelpRows rows = DefaultRows();
    HelpDialog dialog(rows);
    // The click is made within the run, and the button's own id, wxID_OK, comes back as the
    // result.
    EXPECT_EQ(wxID_OK, RunModal(dialog, [&] { GuiDriver::Click(*dialog.GetCloseButton()); }));
}

}  // namespace
