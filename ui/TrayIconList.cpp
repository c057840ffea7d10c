// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayIconList.h"

#include <algorithm>
#include <cstdint>

TrayIconList::TrayIconList(bool showPercentage) : showPercentage_(showPercentage) {}

std::size_t TrayIconList::IndexForLevel(unsigned level, std::size_t count) {
    if (count == 0) return 0;
    return static_cast<std::uint32_t>(level) * static_cast<std::uint32_t>(count - 1) / 100u;
}

TrayIconList::IconPtr TrayIconList::GetIcon(unsigned level) const {
    const std::size_t count = showPercentage_ ? PercentageCount : PlainCount;
    // Levels above 100 are a caller's mistake; the last icon beats naming one that does not exist.
    const auto index = static_cast<unsigned>(std::min(IndexForLevel(level, count), count - 1));
    return cache_.Get(wxString::Format(showPercentage_ ? ":/TrayIcon_%u" : ":/TrayIcon_NoPercentage_%u", index));
}

TrayIconList::IconPtr TrayIconList::GetMutedIcon() const { return cache_.Get(":/TrayIcon_Muted"); }

void TrayIconList::SetShowPercentage(bool show) {
    if (show == showPercentage_) return;
    showPercentage_ = show;
    cache_.Clear();
}
