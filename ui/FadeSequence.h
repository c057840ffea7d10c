// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The on-screen display's hold-and-fade timing, apart from any window or
// timer: a showing holds the base opacity for a second, then loses 10 alpha
// every 50 ms until it is gone. The host carries out what the sequence decides.
class FadeSequence {
public:
    enum TimerId : unsigned { HoldTimer = 1000, FadeTimer = 1001 };
    static constexpr unsigned HoldInterval = 1000;  // ms
    static constexpr unsigned FadeInterval = 50;    // ms
    static constexpr std::uint8_t FadeStep = 10;
    static constexpr std::uint8_t InitialAlpha = 150;

    class Host {
    public:
        // Periodic timers; starting a running one restarts its interval.
        // Failures are raised as the platform's errors.
        virtual void StartTimer(TimerId id, unsigned milliseconds) = 0;
        virtual void StopTimer(TimerId id) = 0;
        virtual void ApplyAlpha(std::uint8_t alpha) = 0;
        virtual void ShowWindow() = 0;
        virtual void HideWindow() = 0;

    protected:
        ~Host() = default;
    };

    enum class State { Hidden, Holding, Fading };

    explicit FadeSequence(Host& host) : host_(host) {}

    // Transparency in percent (0 opaque ... 100 invisible) to and from the base alpha.
    static std::uint8_t AlphaFromTransparency(std::uint8_t percent);
    static std::uint8_t TransparencyFromAlpha(std::uint8_t alpha);

    std::uint8_t GetBaseAlpha() const { return baseAlpha_; }
    // Takes effect at the next showing, not in the one under way.
    void SetBaseAlpha(std::uint8_t alpha) { baseAlpha_ = alpha; }
    std::uint8_t GetCurrentAlpha() const { return currentAlpha_; }
    State GetState() const { return state_; }

    // Starts or restarts a showing at the base alpha.
    void Show();
    // Ends any showing at once.
    void Hide();
    // A tick of one of the two timers; ticks of a timer that should not be
    // running are ignored.
    void OnTimer(TimerId id);

private:
    Host& host_;
    State state_ = State::Hidden;
    std::uint8_t baseAlpha_ = InitialAlpha;
    std::uint8_t currentAlpha_ = InitialAlpha;
};
