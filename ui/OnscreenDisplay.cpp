// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/OnscreenDisplay.h"

#include "ui/ImageLoader.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/region.h>

namespace {

constexpr long Style = wxBORDER_NONE | wxSTAY_ON_TOP | wxFRAME_SHAPED | wxFRAME_NO_TASKBAR;

}  // namespace

OnscreenDisplay::OnscreenDisplay(bool muted, int level)
    : wxFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, Style, "frame"),
      muted_(muted),
      level_(level),
      fade_(*this),
      timers_(*this, [this](unsigned id) { fade_.OnTimer(static_cast<FadeSequence::TimerId>(id)); }) {
    // A picture of the level, numbers included: never mirrored for a right-to-left language.
    SetLayoutDirection(wxLayout_LeftToRight);
    // Only the mask is needed from the start: it gives the window its shape and size.
    wxImage maskImage = Core::WrapFailuresOf<CreateError, ImageLoader::LoadError>(
        [] { return ImageLoader::Load(":/Onscreen_Mask"); });
    const wxSize shown = FromDIP(maskImage.GetSize());
    if (shown != maskImage.GetSize()) {
        scale_ = static_cast<double>(shown.x) / maskImage.GetWidth();
        maskImage.Rescale(shown.x, shown.y, wxIMAGE_QUALITY_NEAREST);  // white stays white: the shape stays sharp
    }
    const wxBitmap mask(maskImage);
    SetShape(wxRegion(mask, *wxWHITE, 0));
    // Transparency is set before the window is first shown, where it can be.
    ApplyAlpha(fade_.GetCurrentAlpha());
    SetBackgroundColour(wxColour(192, 192, 192));
    SetClientSize(mask.GetWidth(), mask.GetHeight());

    Bind(wxEVT_ERASE_BACKGROUND, &OnscreenDisplay::PaintBuffer, this);
    for (auto type : {wxEVT_LEFT_DOWN, wxEVT_MIDDLE_DOWN, wxEVT_RIGHT_DOWN})
        Bind(type, [this](wxMouseEvent&) { Hide(); });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& event) {
        if (event.CanVeto()) event.Veto();
        Hide();
    });
}

OnscreenDisplay::~OnscreenDisplay() {
    timers_.Stop(FadeSequence::FadeTimer);
    timers_.Stop(FadeSequence::HoldTimer);
}

// Decodes only what the state needs: the muted picture, or the empty and the full one.
void OnscreenDisplay::Compose() {
    if (muted_ && !pictures_.muted.IsOk()) {
        pictures_.muted = wxBitmap(ImageLoader::Load(":/Onscreen_Muted"));
    } else if (!muted_ && !pictures_.empty.IsOk()) {
        pictures_.empty = wxBitmap(ImageLoader::Load(":/Onscreen_0"));
        pictures_.full = wxBitmap(ImageLoader::Load(":/Onscreen_100"));
    }
    const wxBitmap& any = muted_ ? pictures_.muted : pictures_.empty;
    if (!buffer_.IsOk()) buffer_.Create(any.GetWidth(), any.GetHeight(), any.GetDepth());
    // Text in the toolkit's memory pictures keeps its usual size: it grows with the rest.
    ComposeOnscreenPicture(buffer_, pictures_, muted_, level_);
    shown_ = buffer_;
    if (scale_ != 1.0) {
        const wxSize size = GetClientSize();
        shown_ = wxBitmap(buffer_.ConvertToImage().Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
    }
    composed_ = true;
}

const wxBitmap& OnscreenDisplay::GetBuffer() {
    if (!composed_) Compose();
    return buffer_;
}

void OnscreenDisplay::SetLevel(int level) {
    if (level == level_) return;
    level_ = level;
    Redraw();
}

void OnscreenDisplay::SetMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    Redraw();
}

void OnscreenDisplay::SetTransparency(std::uint8_t percent) {
    fade_.SetBaseAlpha(FadeSequence::AlphaFromTransparency(percent));
}

std::uint8_t OnscreenDisplay::GetTransparency() const {
    return FadeSequence::TransparencyFromAlpha(fade_.GetBaseAlpha());
}

void OnscreenDisplay::Show() {
    Core::WrapFailuresOf<ShowError, std::exception>([this] { fade_.Show(); });
}

void OnscreenDisplay::Hide() { fade_.Hide(); }

void OnscreenDisplay::Redraw() {
    composed_ = false;
    if (!IsShown()) return;  // composed when it is shown or asked for
    Compose();
    Refresh(true);
}

void OnscreenDisplay::StartTimer(FadeSequence::TimerId id, unsigned milliseconds) { timers_.Start(id, milliseconds); }

void OnscreenDisplay::StopTimer(FadeSequence::TimerId id) { timers_.Stop(id); }

void OnscreenDisplay::ApplyAlpha(std::uint8_t alpha) {
    // Without a compositing manager the toolkit can only darken the window,
    // so the display then stays opaque and merely shows and hides on time.
    if (CanSetTransparent()) SetTransparent(alpha);
}

void OnscreenDisplay::ShowWindow() {
    if (!composed_) Compose();
    CentreOnWorkArea();
    // A volume change must not take the keyboard away from the user's window.
    ShowWithoutActivating();
}

void OnscreenDisplay::HideWindow() { wxFrame::Hide(); }

void OnscreenDisplay::CentreOnWorkArea() {
    const int index = wxDisplay::GetFromWindow(this);
    const wxRect area = (index == wxNOT_FOUND ? wxDisplay() : wxDisplay(static_cast<unsigned>(index))).GetClientArea();
    const wxSize size = GetSize();
    Move(area.x + (area.width - size.x) / 2, area.y + (area.height - size.y) / 2);
}

void OnscreenDisplay::PaintBuffer(wxEraseEvent& event) {
    if (!composed_) return;  // never shown yet: nothing to paint
    if (wxDC* dc = event.GetDC()) {
        dc->DrawBitmap(shown_, 0, 0, false);
    } else {
        wxClientDC client(this);
        client.DrawBitmap(shown_, 0, 0, false);
    }
}
