// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/HotKey.h"
#include "testing/wx/GuiDriver.h"
#include "ui/options/HotKeysPage.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

namespace {

using namespace GuiDriver;

// Drives a HotKeysPage inside a real, visible wxFrame and checks its command list, column widths,
// pending hot keys and notifications. The fixture connects callbacks that add to changes, edits
// and resets, so a test acts on the page or its controls and then compares those counters. The
// frame has to be on screen before a test body starts, because the tests read laid-out rectangles
// and send mouse and key input to screen positions. gtest builds a new fixture object for each
// test, so the counters start from zero every time.
class HotKeysPageTest : public testing::Test {
protected:
    void SetUp() override {
        frame = new wxFrame(nullptr, wxID_ANY, "Hot keys page");
        page = new HotKeysPage(frame);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(page, 1, wxEXPAND);
        frame->SetSizerAndFit(sizer);
        page->ConnectChanged([this] { ++changes; });
        page->ConnectEditClicked([this] { ++edits; });
        page->ConnectResetClicked([this] { ++resets; });
        // A fatal failure here makes gtest skip the test body, so no input is sent to a frame that
        // never appeared; TearDown still runs.
        ASSERT_TRUE(ShowAndWait(*frame));
    }
    void TearDown() override {
        // Destroy on a top-level window leaves the deletion to the event loop, so Settle has to
        // come after it. The page is a child of the frame and is deleted with it.
        frame->Destroy();
        Settle();
    }

    wxFrame* frame = nullptr;
    HotKeysPage* page = nullptr;
    int changes = 0, edits = 0, resets = 0;
};

TEST_F(HotKeysPageTest, ListsEveryCommandWithRowZeroSelectedAndNothingScrolled) {
    wxListView& list = page->List();
    ASSERT_EQ(static_cast<int>(HotKeyCount), list.GetItemCount());
    EXPECT_EQ("Increase volume", page->GetCommandName(IncVolume));
    EXPECT_EQ("Exit", page->GetCommandName(Exit));
    EXPECT_EQ(0, page->GetSelectedRow());
    EXPECT_EQ("Hot Keys", page->GetPageName());

    wxRect last;
    // The last row's bottom edge must lie inside the client area, which means that the whole list
    // fits without vertical scrolling.
    ASSERT_TRUE(list.GetItemRect(HotKeyCount - 1, last));
    EXPECT_LE(last.GetBottom(), list.GetClientSize().y);
    EXPECT_LE(list.GetColumnWidth(0) + list.GetColumnWidth(1), list.GetClientSize().x);
    // The longest name and its icon fit in the first column.
    wxClientDC dc(&list);
    dc.SetFont(list.GetFont());
    // The 16 pixels added to the text width are the room for the icon.
    EXPECT_GE(list.GetColumnWidth(0), dc.GetTextExtent(page->GetCommandName(SetVolume10)).x + 16);
}

TEST_F(HotKeysPageTest, AKeySequenceIsShownAndAnnouncedWithoutTouchingTheIcon) {
    const KeySequence sequence(Modifiers(Modifiers::Ctrl | Modifiers::Alt), VirtualKey(0x60));
    // Setting a bare KeySequence, unlike setting a HotKey object, leaves nothing pending.
    page->SetHotKey(MuteSound, sequence);
    EXPECT_EQ(1, changes);
    EXPECT_EQ(sequence, page->GetKeySequence(MuteSound));
    EXPECT_EQ(sequence.ToString(), page->GetHotKeyText(MuteSound));
    // -1 stands for a row whose state was never set; SetHotKey must not set one as a side effect.
    EXPECT_EQ(-1, page->GetHotKeyState(MuteSound));
    EXPECT_TRUE(page->GetPendingHotKeys().empty());

    for (HotKeysPage::HotKeyState state : {HotKeysPage::NotRegistered, HotKeysPage::Modified, HotKeysPage::Registered}) {
        page->SetHotKeyState(MuteSound, state);
        EXPECT_EQ(static_cast<int>(state), page->GetHotKeyState(MuteSound));
    }
    // Still 1 after three SetHotKeyState calls: a new state is not announced as a change.
    EXPECT_EQ(1, changes);
}

// The longest sequences are wider than the column's first width: it grows to
// show each whole, and the list with it, so nothing is cut at the edge.
TEST_F(HotKeysPageTest, TheKeyColumnGrowsToShowTheLongestSequence) {
    // Four modifiers and a named key together give the widest text that this column has to hold.
    const KeySequence longest(Modifiers(Modifiers::Ctrl | Modifiers::Alt | Modifiers::Shift | Modifiers::Win),
                              VirtualKey(0x60));  // Numpad 0
    page->SetHotKey(MuteSound, longest);
    wxListView& list = page->List();
    wxClientDC dc(&list);
    dc.SetFont(list.GetFont());
    const int text = dc.GetTextExtent(longest.ToString()).x;
    // Strictly greater, since the column needs some margin around the text to show it uncut.
    EXPECT_GT(list.GetColumnWidth(1), text) << longest.ToString();
    EXPECT_GE(list.GetMinSize().x, list.GetColumnWidth(0) + text);
}

// Where the desktop binds the hot keys, a third column says to which keys;
// showing it again replaces the texts, not the column.
TEST_F(HotKeysPageTest, TheDesktopsKeysHaveAColumnOfTheirOwn) {
    // Asking for a text before the third column exists gives an empty string.
    EXPECT_EQ("", page->GetDesktopKeyText(IncVolume));
    std::array<wxString, HotKeyCount> keys;
    keys[IncVolume] = "Ctrl+Alt++";
    page->ShowDesktopKeys(keys);
    // The second text is much longer than the first, so this call has to replace the text and
    // widen the column as well.
    keys[IncVolume] = "Meta+Shift+Page Up, a very long description of a key";
    page->ShowDesktopKeys(keys);

    wxListView& list = page->List();
    ASSERT_EQ(3, list.GetColumnCount());
    EXPECT_EQ(keys[IncVolume], page->GetDesktopKeyText(IncVolume));
    // An entry left empty in the array is shown as "Not bound" instead of a blank cell.
    EXPECT_EQ("Not bound", page->GetDesktopKeyText(MuteSound));
    // These texts are for display and are no edit by the user, so nothing is announced.
    EXPECT_EQ(0, changes);
    wxClientDC dc(&list);
    dc.SetFont(list.GetFont());
    EXPECT_GT(list.GetColumnWidth(2), dc.GetTextExtent(keys[IncVolume]).x);
    EXPECT_GE(list.GetMinSize().x, list.GetColumnWidth(0) + list.GetColumnWidth(1) + list.GetColumnWidth(2));
}

TEST_F(HotKeysPageTest, EditingARowTwiceKeepsOnlyTheSecondHotKeyPending) {
    auto first = std::make_shared<HotKey>(KeySequence(Modifiers(Modifiers::Ctrl | Modifiers::Shift), VirtualKey(0x75)));
    auto second =
        std::make_shared<HotKey>(KeySequence(Modifiers(Modifiers::Ctrl | Modifiers::Shift), VirtualKey(0x76)));
    page->SetHotKey(SetVolume50, first);
    page->SetHotKey(SetVolume50, second);
    EXPECT_EQ(2, changes);
    ASSERT_EQ(1u, page->GetPendingHotKeys().size());
    // Comparing shared_ptrs compares addresses: the page must hold this very object, not an equal
    // copy.
    EXPECT_EQ(second, page->GetPendingHotKeys().at(SetVolume50));
    EXPECT_EQ(second->GetKeySequence(), page->GetKeySequence(SetVolume50));
    EXPECT_EQ(1, first.use_count());  // the page let go of the first

    page->ClearPendingHotKeys();
    EXPECT_TRUE(page->GetPendingHotKeys().empty());
    // Back to the test's own reference, so clearing drops the page's share in the hot key too.
    EXPECT_EQ(1, second.use_count());
}

TEST_F(HotKeysPageTest, EditButtonEnterAndDoubleClickAskForAnEditResetForAReset) {
    Click(page->EditButton());
    EXPECT_EQ(1, edits);

    // Enter goes to the focused window, so the focus change must have been processed before the
    // key is pressed.
    page->List().SetFocus();
    Settle();
    PressKey(WXK_RETURN);
    EXPECT_EQ(2, edits);

    wxRect row;
    ASSERT_TRUE(page->List().GetItemRect(3, row));
    const wxPoint origin = page->List().GetScreenPosition();
    // The row's rectangle is relative to the list, so the list's screen position is added. With
    // the list at y 200 and a row at y 60 that is 20 high, the click lands at y 270, the middle of
    // the row.
    DoubleClick(origin + row.GetPosition() + wxPoint(20, row.height / 2));
    EXPECT_EQ(3, edits);
    // The double click also selects the row it hits, so the edit it asks for concerns row 3 and
    // not the row selected before.
    EXPECT_EQ(3, page->GetSelectedRow());

    Click(page->ResetButton());
    EXPECT_EQ(1, resets);
    EXPECT_EQ(3, edits);
}

}  // namespace
