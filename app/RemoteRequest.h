// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// What a command line (or another program, over the session's bus) asks the
// running Sonari to do. The names are the actions' names on the bus and,
// with "--" before them, the command line's options.
struct RemoteRequest {
    enum class Action { VolumeUp, VolumeDown, SetVolume, ToggleMute, Options, Quit };

    Action action = Action::VolumeUp;
    unsigned level = 0;  // percent, for SetVolume

    bool operator==(const RemoteRequest&) const = default;
};

// "volume-up", "volume-down", "set-volume", "toggle-mute", "options", "quit".
const char* ActionName(RemoteRequest::Action action) noexcept;
std::optional<RemoteRequest::Action> ActionNamed(std::string_view name) noexcept;
// A level as typed: decimal digits only, 0 to 100.
std::optional<unsigned> LevelFromText(std::string_view text) noexcept;
