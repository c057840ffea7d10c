// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "ui/TrayPictureCache.h"

#include <wx/icon.h>

#include <cstddef>
#include <memory>

// Every picture the tray icon can show: one per level, with the number of
// percent (101) or without (17, the fill in sixteenths), and the muted one.
// A picture is decoded when it is asked for; only the last one is kept.
class TrayIconList {
public:
    SONARI_ERROR(TrayIconList, CreateError, Core::RuntimeError);

    using IconPtr = std::shared_ptr<wxIcon>;

    static constexpr std::size_t PercentageCount = 101;
    static constexpr std::size_t PlainCount = 17;

    explicit TrayIconList(bool showPercentage);
    TrayIconList(const TrayIconList&) = delete;
    TrayIconList& operator=(const TrayIconList&) = delete;

    // Level 0 ... 100; the icon at level * (N - 1) / 100. Both raise
    // Icon::CreateError when the picture cannot be decoded.
    IconPtr GetIcon(unsigned level) const;
    IconPtr GetMutedIcon() const;

    bool IsPercentageShown() const { return showPercentage_; }
    // The other set is decoded picture by picture as levels ask for it.
    void SetShowPercentage(bool show);

    // Index of a level in a list of `count` icons, truncating.
    static std::size_t IndexForLevel(unsigned level, std::size_t count);

private:
    bool showPercentage_;
    mutable TrayPictureCache cache_;
};
