// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayIconList.h"

#include <algorithm>
#include <cstdint>

// Builds the muted picture once and one set of level pictures, and maps a volume level to an entry
// of that set. The muted picture stays when SetShowPercentage swaps the set, and it also stands in
// for a level when the set is empty.
TrayIconList::TrayIconList(bool showPercentage) : showPercentage_(showPercentage) {
    Core::WrapFailuresOf<CreateError, std::exception>([&] {
        mutedIcon_ = std::make_shared<const TrayPicture>(":/TrayIcon_Muted");
        icons_ = LoadSet(showPercentage);
    });
}

std::size_t TrayIconList::IndexForLevel(unsigned level, std::size_t count) {
    if (count == 0) return 0;
    // Multiplied before dividing, so the fraction is lost only at the end: with 17 icons level 50
    // gives 50 * 16 / 100 = 8, level 99 gives 15 and only 100 reaches the last, 16.
    return static_cast<std::uint32_t>(level) * static_cast<std::uint32_t>(count - 1) / 100u;
}

TrayIconList::IconPtr TrayIconList::GetIcon(unsigned level) const {
    if (icons_.empty()) return mutedIcon_;
    // Levels above 100 are a caller's mistake; the last icon beats reading past the list.
    return icons_[std::min(IndexForLevel(level, icons_.size()), icons_.size() - 1)];
}

void TrayIconList::SetShowPercentage(bool show) {
    if (show == showPercentage_) return;
    // Loaded before the flag changes: if a picture throws, neither member has been touched.
    icons_ = LoadSet(show);
    showPercentage_ = show;
}

std::vector<TrayIconList::IconPtr> TrayIconList::LoadSet(bool showPercentage) {
    const wxString pattern = showPercentage ? ":/TrayIcon_%u" : ":/TrayIcon_NoPercentage_%u";
    const std::size_t count = showPercentage ? PercentageCount : PlainCount;
    std::vector<IconPtr> icons;
    icons.reserve(count);
    for (unsigned i = 0; i < count; ++i) icons.push_back(std::make_shared<const TrayPicture>(wxString::Format(pattern, i)));
    return icons;
}
