// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/MainLoop.h"
#include "testing/wx/GuiDriver.h"
#include "testing/wx/ModalDialogs.h"
#include "ui/dialogs/DialogBackground.h"
#include "ui/dialogs/ImageLabel.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/TextLabel.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/sizer.h>

#include <cstdlib>
#include <vector>

// Colours print as their hexadecimal form in failures.
void PrintTo(const wxColour& colour, std::ostream* out) { *out << colour.GetAsString(wxC2S_HTML_SYNTAX); }

namespace {

using GuiDriver::FindButton;
using GuiDriver::RunModal;
using GuiDriver::ShowAndWait;

// Takes the three colour channels and leaves out alpha, so the result compares equal to an opaque
// wxColour.
wxColour Pixel(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Drawing may blend a line's edge into what lies under it by a step or two.
testing::AssertionResult Near(const wxColour& expected, const wxColour& actual) {
    // For an expected 187, an actual 185 to 189 passes and 190 fails. Each channel is checked by
    // itself.
    const auto close = [](int a, int b) { return std::abs(a - b) <= 2; };
    if (close(expected.Red(), actual.Red()) && close(expected.Green(), actual.Green()) &&
        close(expected.Blue(), actual.Blue()))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "expected " << expected.GetAsString(wxC2S_HTML_SYNTAX) << ", got "
                                       << actual.GetAsString(wxC2S_HTML_SYNTAX);
}

// Runs `paint` on an off-screen bitmap that starts out black, so a pixel still black afterwards
// was left unpainted. This lets the tests check the drawing without showing a window.
wxImage Painted(const wxSize& size, const std::function<void(wxDC&)>& paint) {
    wxBitmap bitmap(size, 24);
    {
        // The inner block ends the DC's life, and with it the selection of the bitmap, before the
        // bitmap is converted to an image.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        paint(dc);
    }
    return bitmap.ConvertToImage();
}

TEST(DialogBackgroundTest, GradientFrameWhitePanelAndButtonBand) {
    // The expected positions follow from these two values. The frame runs from 10 to 221 across,
    // 212 pixels or the content width plus 12, and from 10 to 121 down, the content height plus
    // 12. The band is the button rectangle grown by 5 on each side: x from 95 to 184, y from 135
    // to 174.
    const wxSize content(200, 100);
    const wxRect buttons(100, 140, 80, 30);
    const wxImage image =
        Painted(wxSize(240, 190), [&](wxDC& dc) { PaintDialogBackground(dc, content, buttons); });

    EXPECT_EQ(wxColour(224, 234, 255), Pixel(image, 0, 0)) << "outer gradient starts pale blue";
    EXPECT_EQ(wxColour(255, 255, 255), Pixel(image, 11, 11)) << "the panel starts white";
    const wxColour frame(187, 208, 255);
    // Corners and sides of the frame, including the closed bottom-right corner.
    for (const wxPoint& p : {wxPoint(10, 10), wxPoint(220, 10), wxPoint(221, 10), wxPoint(10, 121),
                             wxPoint(220, 121), wxPoint(221, 121), wxPoint(100, 10), wxPoint(10, 60),
                             wxPoint(221, 60)})
        EXPECT_TRUE(Near(frame, Pixel(image, p.x, p.y))) << p.x << "," << p.y;
    // One pixel right of the corner at (221,121), and on the next line one pixel below it.
    EXPECT_FALSE(Near(frame, Pixel(image, 222, 121))) << "the frame ends at the corner";
    EXPECT_FALSE(Near(frame, Pixel(image, 221, 122)));
    // The panel fades from white towards the pale blue; the band is flat pale blue.
    const wxColour panelBottom = Pixel(image, 100, 120);
    // The last row above the frame's bottom line has nearly reached the band's red of 242. A range
    // is used because the exact step depends on how the gradient is rounded.
    EXPECT_GE(panelBottom.Red(), 242);
    EXPECT_LT(panelBottom.Red(), 250);
    EXPECT_EQ(255, panelBottom.Blue());
    EXPECT_EQ(wxColour(242, 246, 255), Pixel(image, 95, 135));
    EXPECT_EQ(wxColour(242, 246, 255), Pixel(image, 184, 174));
    // Black is what Painted cleared the bitmap to, so these two points show that the band stops
    // exactly at its edges.
    EXPECT_EQ(wxColour(0, 0, 0), Pixel(image, 94, 135)) << "nothing left of the band";
    EXPECT_EQ(wxColour(0, 0, 0), Pixel(image, 185, 174)) << "nothing right of the band";
}

// Built with a header and message beside an image, like the about box.
struct FullDialog : MessageDialog {
    // Layout comes last, after the parts and the button, so each test receives a dialog that is
    // already arranged and fitted.
    FullDialog() : MessageDialog("Full") {
        wxBitmap picture(32, 32, 24);
        SetImage(picture);
        SetHeader("Header text");
        SetMessage("First line of the message\nSecond line");
        // The empty label asks for the stock text of wxID_OK, which the tests look up as "OK".
        AddButton(wxID_OK, wxEmptyString);
        Layout();
    }
    using MessageDialog::GetContentSizer;
};

TEST(MessageDialogTest, ImageLeftHeaderAboveMessageButtonsOnTheRight) {
    FullDialog dialog;
    ASSERT_TRUE(ShowAndWait(dialog));
    const wxRect image = dialog.GetImageLabel()->GetRect();
    const wxRect header = dialog.GetHeaderLabel()->GetRect();
    const wxRect message = dialog.GetMessageLabel()->GetRect();
    EXPECT_EQ(wxPoint(21, 21), image.GetPosition()) << "16 for the frame, 5 around the image";
    EXPECT_EQ(wxSize(32, 32), image.GetSize());
    // GetRight is the last pixel inside the image, so 11 is one step past it, plus the image's
    // border of 5 and the header's border of 5.
    EXPECT_EQ(image.GetRight() + 11, header.x);
    EXPECT_EQ(header.x, message.x);
    // The frame's 16, the spacer's 5 and the header's own border of 5 put it at 26.
    EXPECT_EQ(21 + 5, header.y) << "a 5-pixel spacer above the header";
    // One step past the header's last row, then its lower border, the spacer below it and the
    // message's upper border, 5 each.
    EXPECT_EQ(header.GetBottom() + 1 + 5 + 5 + 5, message.y);
    EXPECT_TRUE(dialog.GetHeaderLabel()->GetFont().GetWeight() == wxFONTWEIGHT_BOLD);
    EXPECT_EQ(wxColour(0, 28, 90), dialog.GetHeaderLabel()->GetForegroundColour());

    wxButton* ok = FindButton(dialog, "OK");
    ASSERT_NE(nullptr, ok) << "the stock label";
    // Two margins of 5 lie between the button and the client area's edge. GetRight is inclusive,
    // hence the 1 added to compare it with a width.
    EXPECT_EQ(dialog.GetClientSize().x - 5 - 5, ok->GetRect().GetRight() + 1);
    EXPECT_EQ(dialog.GetClientSize().y - 5 - 5, ok->GetRect().GetBottom() + 1);
    EXPECT_EQ(dialog.GetMinSize(), dialog.GetSize()) << "the fitted size is the minimum";
}

TEST(MessageDialogTest, WhichPartsExistDecidesTheColumns) {
    struct Case {
        bool image, header, message;
        std::size_t windowsInContent;  // parts placed directly in the content sizer
    };
    // An image together with any text moves the parts into nested columns, leaving no window
    // directly in the content sizer. An image alone, or text alone, is placed there directly, so
    // header and message without an image count 2.
    for (const Case& c : {Case{true, true, true, 0}, Case{false, true, true, 2}, Case{true, false, false, 1},
                          Case{false, false, true, 1}, Case{true, false, true, 0}}) {
        struct Probe : MessageDialog {
            using MessageDialog::GetContentSizer;
            Probe() : MessageDialog("Probe") {}
        } dialog;
        if (c.image) dialog.SetImage(wxBitmap(16, 16, 24));
        if (c.header) dialog.SetHeader("Header");
        if (c.message) dialog.SetMessage("Message");
        dialog.Layout();
        std::size_t windows = 0;
        // Spacers and nested sizers are items too, but IsWindow is false for them and adds 0.
        for (wxSizerItem* item : dialog.GetContentSizer()->GetChildren()) windows += item->IsWindow();
        EXPECT_EQ(c.windowsInContent, windows) << c.image << c.header << c.message;
        if (!c.image && c.header) {
            // 16 for the frame and 5 for the border, the same x an image would have had.
            EXPECT_EQ(dialog.GetHeaderLabel()->GetPosition().x, 21) << "no image column";
        }
    }
}

TEST(MessageDialogTest, SettingTheHeaderTwiceReplacesItsText) {
    MessageDialog dialog("Twice");
    dialog.SetHeader("First");
    // Kept to prove that the second SetHeader reuses this label instead of making another.
    TextLabel* header = dialog.GetHeaderLabel();
    dialog.SetHeader("Second");
    dialog.SetHeaderColor(200, 10, 20);
    EXPECT_EQ(header, dialog.GetHeaderLabel());
    EXPECT_EQ("Second", header->GetText());
    EXPECT_EQ(wxColour(200, 10, 20), header->GetForegroundColour());
    // Counting the child windows catches a stray second label that the header pointer alone would
    // not reveal.
    std::size_t labels = 0;
    for (wxWindow* child : dialog.GetChildren()) labels += dynamic_cast<TextLabel*>(child) != nullptr;
    EXPECT_EQ(1u, labels);
}

TEST(MessageDialogTest, LaterLayoutsDoNotArrangeThePartsAgain) {
    FullDialog dialog;
    // Counted after the constructor's Layout, so the parts have been arranged once already.
    const std::size_t items = dialog.GetContentSizer()->GetItemCount();
    // Growing the dialog acts as a user's resize would; the explicit Layout then covers the case
    // where the resize itself did not trigger one.
    dialog.SetSize(dialog.GetSize() + wxSize(40, 30));
    dialog.Layout();
    EXPECT_EQ(items, dialog.GetContentSizer()->GetItemCount());
}

TEST(DialogTest, ButtonsStayRightAlignedInTheOrderAdded) {
    Dialog dialog("Buttons");
    wxButton* first = dialog.AddButton(wxID_ANY, "First");
    wxButton* second = dialog.AddButton(wxID_ANY, "Second");
    wxButton* third = dialog.AddButton(wxID_CANCEL, wxEmptyString);
    dialog.GetSizer()->Fit(&dialog);
    // Far wider than the buttons need, so the spacer has room to stretch and the alignment shows.
    dialog.SetClientSize(wxSize(600, dialog.GetClientSize().y));
    dialog.Layout();
    ASSERT_TRUE(ShowAndWait(dialog));
    EXPECT_EQ("button", first->GetName());
    EXPECT_LT(first->GetRect().GetRight(), second->GetRect().x);
    EXPECT_LT(second->GetRect().GetRight(), third->GetRect().x);
    // The last button ends 10 pixels from the edge, the same two margins of 5 as in the message
    // dialog.
    EXPECT_EQ(dialog.GetClientSize().x - 10, third->GetRect().GetRight() + 1);
    EXPECT_GT(first->GetRect().x, 300) << "the stretch spacer pushes them right";
}

TEST(DialogTest, StockOkButtonEndsTheModalRunWithItsId) {
    FullDialog dialog;
    // The callback presses the button while the dialog runs modally, since RunModal returns only
    // after the dialog has ended.
    const int result = RunModal(dialog, [&] { GuiDriver::Click(*FindButton(dialog, "OK")); });
    EXPECT_EQ(wxID_OK, result);
    // The line above compares with the constant; this one also pins its number.
    EXPECT_EQ(5100, result);
}

TEST(TextLabelTest, NewlinesMakeOneLinePerLine) {
    Dialog dialog("Label");
    // The labels are declared after their parent, so they are destroyed first and take themselves
    // off its list of children. In the other order the dialog would try to delete objects that
    // live on the stack.
    TextLabel one("Wide line here", &dialog);
    TextLabel three("Wide line here\nx\nWide line here, longer", &dialog);
    TextLabel longest("Wide line here, longer", &dialog);
    // The one-letter middle line counts as a full line in the height, while the width is that of
    // the longest line alone.
    EXPECT_EQ(3 * one.GetBestSize().y, three.GetBestSize().y);
    EXPECT_EQ(longest.GetBestSize().x, three.GetBestSize().x);

    // Asking for the size here fills the cache, which is what makes the check after SetText
    // meaningful.
    const wxSize before = one.GetBestSize();
    one.SetText("Wide line here\nand another");
    EXPECT_EQ(2 * before.y, one.GetBestSize().y) << "the cached size is dropped";
    EXPECT_EQ("control", one.GetName());
}

TEST(ImageLabelTest, SizeOfItsBitmapOrNothing) {
    Dialog dialog("Image");
    // Declared after the dialog for the same reason as the text labels: it must be gone before its
    // parent is.
    ImageLabel label(&dialog);
    EXPECT_EQ(wxSize(0, 0), label.GetBestSize());
    // The size was already asked for while there was no bitmap, so SetBitmap has to discard that
    // answer.
    label.SetBitmap(wxBitmap(48, 20, 24));
    EXPECT_EQ(wxSize(48, 20), label.GetBestSize());
}

// The labels draw the dialog's background under themselves: what they draw
// at a point is what the dialog draws at that point.
TEST(DialogTest, BackgroundPaintedAtAnOffsetMatchesTheWholeDialog) {
    FullDialog dialog;
    ASSERT_TRUE(ShowAndWait(dialog));
    const wxSize size = dialog.GetClientSize();
    const wxImage whole = Painted(size, [&](wxDC& dc) { dialog.PaintBackground(dc); });
    const wxPoint at = dialog.GetMessageLabel()->GetPosition();
    // Painting with the offset `at` must put the dialog's pixel (at.x + 30, at.y + 15) at (30, 15)
    // of this small image. The points below include three of its corners; (59, 0) and (0, 29) are
    // the last column and row of a 60 by 30 image.
    const wxImage part = Painted(wxSize(60, 30), [&](wxDC& dc) { dialog.PaintBackground(dc, at); });
    for (const wxPoint& p : {wxPoint(0, 0), wxPoint(59, 0), wxPoint(0, 29), wxPoint(30, 15)})
        EXPECT_EQ(Pixel(whole, at.x + p.x, at.y + p.y), Pixel(part, p.x, p.y)) << p.x << "," << p.y;
}

// On the screen, a label shows the dialog's painted background where it has
// no text, not a background of its own.
TEST(DialogTest, LabelsShowTheDialogsBackgroundAroundTheirText) {
    struct LabelDialog : MessageDialog {
        LabelDialog() : MessageDialog("Labels") {
            SetHeader("Header");
            // The short first line leaves bare background to its right, because the label is as
            // wide as its longer second line.
            SetMessage("Short\nA much longer second line of the message");
            AddButton(wxID_OK, wxEmptyString);
            Layout();
        }
    } dialog;
    ASSERT_TRUE(ShowAndWait(dialog));
    // The expected background is painted off-screen without any labels, then compared with what
    // the screen shows at the same client position.
    const wxImage whole = Painted(dialog.GetClientSize(), [&](wxDC& dc) { dialog.PaintBackground(dc); });
    const wxRect label = dialog.GetMessageLabel()->GetRect();
    const auto expectBackgroundAt = [&](const wxPoint& p) {
        // The screen may show the drawing later than it was made (Wine draws through the X server).
        wxColour shown;
        // Samples the screen repeatedly until the pixel matches or the wait gives up. The last
        // sample stays in `shown`, so a failure below reports the colour actually seen.
        MainLoop::RunUntil([&] {
            shown = GuiDriver::ScreenPixel(dialog.ClientToScreen(p));
            return shown.IsOk() && Near(Pixel(whole, p.x, p.y), shown);
        });
        // Inside a lambda this ends only the lambda, so the remaining points are still checked.
        ASSERT_TRUE(shown.IsOk());
        EXPECT_TRUE(Near(Pixel(whole, p.x, p.y), shown)) << p.x << "," << p.y;
    };
    // Right of "Short", on the first line; and in the band around the button.
    for (const wxPoint& p : {wxPoint(label.GetRight() - 3, label.y + 2), wxPoint(label.GetRight() - 20, label.y + 5),
                             wxPoint(8, dialog.GetClientSize().y - 4)})
        expectBackgroundAt(p);

    // Redrawing the label alone, after its text changed, keeps it so.
    dialog.GetMessageLabel()->SetText("A much longer first line of the message\nShort");
    // Lets the repaint asked for by SetText happen before the screen is sampled; otherwise the old
    // drawing could pass the check.
    GuiDriver::Settle();
    // The short line is now the second one, so the bare spot is at the bottom right. `label` still
    // holds the right rectangle, because changing the text does not lay the dialog out again.
    expectBackgroundAt(wxPoint(label.GetRight() - 3, label.GetBottom() - 2));
}

}  // namespace
