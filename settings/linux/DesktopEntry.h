// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// What the autostart entry shows besides the name: the launcher's comment and
// the icon installed in the hicolor theme under the program's desktop id.
inline constexpr std::string_view AutostartComment =
    "Control the master volume from the notification area, with hot keys and an on-screen display";
inline constexpr std::string_view AutostartIcon = "org.sonari.Sonari";

// The text of a desktop entry that starts one program with no arguments.
// `executable` is UTF-8; it is quoted so that any character in it is safe.
std::string MakeAutostartDesktopEntry(std::string_view name, std::string_view executable);

// The Exec value for one program path: quoted as an argument, '%' doubled,
// then escaped as a string value (so a backslash in the path becomes four).
std::string QuoteDesktopEntryExec(std::string_view executable);
