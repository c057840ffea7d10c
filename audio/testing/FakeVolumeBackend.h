// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/VolumeBackend.h"
#include "audio/VolumeControl.h"

#include <deque>
#include <variant>

// A volume backend without a device, for tests of what drives the volume
// control. Its failures are the real ones' errors. It behaves like the real ones: a change made through it is
// reported later, when the test delivers the pending reports, never from
// inside SetLevel or Mute; changes "from outside" are queued the same way.
class FakeVolumeBackend : public VolumeBackend {
public:
    struct Failing {
        bool setLevel = false;
        bool getLevel = false;
        bool isMuted = false;
        bool mute = false;
    };

    FakeVolumeBackend(unsigned level = 50, bool muted = false) : level_(level), muted_(muted) {}

    void SetLevel(unsigned level) override {
        if (failing.setLevel) throw VolumeControl::SetLevelError();
        level_ = level > 100 ? 100 : level;
        pending_.emplace_back(level_);
    }
    unsigned GetLevel() override {
        if (failing.getLevel) throw VolumeControl::GetLevelError();
        return level_;
    }
    bool IsMuted() override {
        if (failing.isMuted) throw VolumeControl::IsMutedError();
        return muted_;
    }
    void Mute(bool mute) override {
        if (failing.mute) throw VolumeControl::MuteError();
        muted_ = mute;
        pending_.emplace_back(mute);
    }

    // A change made by another program.
    void ChangeLevelFromOutside(unsigned level) {
        level_ = level;
        pending_.emplace_back(level);
    }
    void ChangeMuteFromOutside(bool muted) {
        muted_ = muted;
        pending_.emplace_back(muted);
    }

    // Reports the queued changes in order; returns how many there were.
    std::size_t DeliverReports() {
        std::size_t count = 0;
        while (!pending_.empty()) {
            const Report report = pending_.front();
            pending_.pop_front();
            if (const auto* level = std::get_if<unsigned>(&report)) NotifyLevelChanged(*level);
            else NotifySoundMuted(std::get<bool>(report));
            ++count;
        }
        return count;
    }

    Failing failing;

private:
    using Report = std::variant<unsigned, bool>;

    unsigned level_;
    bool muted_;
    std::deque<Report> pending_;
};
