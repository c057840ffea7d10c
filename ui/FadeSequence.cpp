// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FadeSequence.h"

#include <algorithm>

// Expects 0 to 100; 40 percent gives 255 - 102 = 153.
std::uint8_t FadeSequence::AlphaFromTransparency(std::uint8_t percent) {
    return static_cast<std::uint8_t>(255 - percent * 255 / 100);
}

// Rounds down, so a round trip can lose a step: 1 percent becomes alpha 253, which reads back as
// 0.
std::uint8_t FadeSequence::TransparencyFromAlpha(std::uint8_t alpha) {
    return static_cast<std::uint8_t>(100 * (255 - alpha) / 255);
}

void FadeSequence::Show() {
    currentAlpha_ = baseAlpha_;
    host_.StopTimer(FadeTimer);
    // Applied before the window appears, so a showing never starts with the faded alpha of the
    // last one.
    host_.ApplyAlpha(currentAlpha_);
    host_.ShowWindow();
    state_ = State::Holding;
    host_.StartTimer(HoldTimer, HoldInterval);
}

void FadeSequence::Hide() {
    host_.StopTimer(FadeTimer);
    host_.StopTimer(HoldTimer);
    host_.HideWindow();
    state_ = State::Hidden;
}

void FadeSequence::OnTimer(TimerId id) {
    if (id == HoldTimer && state_ == State::Holding) {
        // Timers are periodic, so the hold timer must be stopped after its first tick.
        host_.StopTimer(HoldTimer);
        state_ = State::Fading;
        host_.StartTimer(FadeTimer, FadeInterval);
    } else if (id == FadeTimer && state_ == State::Fading) {
        // The min keeps the unsigned alpha from wrapping below zero: from 153, fifteen ticks leave
        // 3 and the sixteenth reaches 0.
        currentAlpha_ -= std::min(currentAlpha_, FadeStep);
        // Alpha 0 is never applied: the window goes instead.
        if (currentAlpha_ != 0)
            host_.ApplyAlpha(currentAlpha_);
        else
            Hide();
    }
}
