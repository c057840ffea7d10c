// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "ui/FadeSequence.h"
#include "ui/OnscreenPicture.h"
#include "ui/WindowTimers.h"

#include <wx/bitmap.h>
#include <wx/frame.h>

#include <cstdint>

// The picture of the level (or of the muted state) that flashes in the middle
// of the screen after a change: shaped, borderless, always on top, out of the
// task bar. It holds for a second, fades out, and hides at once when clicked
// or asked to close. Its pictures are decoded when it is first shown (or the
// composed picture is asked for), not at start, and then kept: decoding them
// takes over a millisecond, composing a few microseconds.
class OnscreenDisplay : public wxFrame, private FadeSequence::Host {
public:
    SONARI_ERROR(OnscreenDisplay, Error, Core::RuntimeError);
    SONARI_ERROR(OnscreenDisplay, CreateError, Error);
    SONARI_ERROR(OnscreenDisplay, ShowError, Error);

    OnscreenDisplay(bool muted, int level);
    ~OnscreenDisplay() override;

    // Repaint at once when the value changes while visible; they never show the window.
    void SetLevel(int level);
    void SetMuted(bool muted);
    int GetLevel() const { return level_; }
    bool IsMuted() const { return muted_; }

    // Transparency in percent, 0 ... 100; affects the next showing.
    void SetTransparency(std::uint8_t percent);
    std::uint8_t GetTransparency() const;
    // The opacity a showing starts with, read and restored as is by the transparency preview.
    std::uint8_t GetBaseAlpha() const { return fade_.GetBaseAlpha(); }
    void SetBaseAlpha(std::uint8_t alpha) { fade_.SetBaseAlpha(alpha); }
    std::uint8_t GetCurrentAlpha() const { return fade_.GetCurrentAlpha(); }

    // Starts or restarts a showing, centred on the work area of its monitor.
    void Show();
    void Hide();
    void Redraw();

    // The composed picture, composed now if it is not yet; the window paints
    // it enlarged where the screen's resolution is above the usual.
    const wxBitmap& GetBuffer();

private:
    void StartTimer(FadeSequence::TimerId id, unsigned milliseconds) override;
    void StopTimer(FadeSequence::TimerId id) override;
    void ApplyAlpha(std::uint8_t alpha) override;
    void ShowWindow() override;
    void HideWindow() override;

    void Compose();
    void CentreOnWorkArea();
    void PaintBuffer(wxEraseEvent& event);

    bool muted_;
    int level_;
    FadeSequence fade_;
    OnscreenPictures pictures_;
    wxBitmap buffer_;
    // Where the system leaves the resolution to the program (Windows), the
    // pictures are shown enlarged by the screen's factor: 240 pixels at 192 DPI.
    double scale_ = 1.0;
    wxBitmap shown_;
    bool composed_ = false;
    WindowTimers timers_;
};
