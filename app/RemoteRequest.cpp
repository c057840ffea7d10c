// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RemoteRequest.h"

#include <array>
#include <utility>

namespace {

using Action = RemoteRequest::Action;

// Translates remote requests between text and values. One table serves both directions, so a name
// can't differ between sending and receiving; a new action needs a row here and a larger array
// size.
constexpr std::array<std::pair<Action, const char*>, 6> Names = {{
    {Action::VolumeUp, "volume-up"},
    {Action::VolumeDown, "volume-down"},
    {Action::SetVolume, "set-volume"},
    {Action::ToggleMute, "toggle-mute"},
    {Action::Options, "options"},
    {Action::Quit, "quit"},
}};

}  // namespace

const char* ActionName(Action action) noexcept {
    for (const auto& [each, name] : Names)
        if (each == action) return name;
    // An action without a row gives an empty string, never null.
    return "";
}

std::optional<Action> ActionNamed(std::string_view name) noexcept {
    for (const auto& [action, each] : Names)
        if (name == each) return action;
    return std::nullopt;
}

std::optional<unsigned> LevelFromText(std::string_view text) noexcept {
    // Three digits at most keep the sum below 1000, so it can't overflow: "007" gives 7, "101"
    // fails the range check below.
    if (text.empty() || text.size() > 3) return std::nullopt;
    unsigned level = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        level = level * 10 + static_cast<unsigned>(c - '0');
    }
    if (level > 100) return std::nullopt;
    return level;
}
