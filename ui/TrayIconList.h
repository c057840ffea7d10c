// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "ui/TrayPicture.h"

#include <cstddef>
#include <memory>
#include <vector>

// Every picture the tray icon can show: one per level, with the number of
// percent (101) or without (17, the fill in sixteenths), and the muted one.
// Pictures are decoded only when shown, at the tray's size (TrayPicture).
class TrayIconList {
public:
    SONARI_ERROR(TrayIconList, CreateError, Core::RuntimeError);

    using IconPtr = std::shared_ptr<const TrayPicture>;

    static constexpr std::size_t PercentageCount = 101;
    static constexpr std::size_t PlainCount = 17;

    explicit TrayIconList(bool showPercentage);
    TrayIconList(const TrayIconList&) = delete;
    TrayIconList& operator=(const TrayIconList&) = delete;

    // Level 0 ... 100; the icon at level * (N - 1) / 100.
    IconPtr GetIcon(unsigned level) const;
    IconPtr GetMutedIcon() const { return mutedIcon_; }

    bool IsPercentageShown() const { return showPercentage_; }
    // Switches to the other set; an Icon::CreateError leaves the current set and flag as they were.
    void SetShowPercentage(bool show);

    // Index of a level in a list of `count` icons, truncating.
    static std::size_t IndexForLevel(unsigned level, std::size_t count);

private:
    static std::vector<IconPtr> LoadSet(bool showPercentage);

    bool showPercentage_;
    std::vector<IconPtr> icons_;
    IconPtr mutedIcon_;
};
