// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Commands a test runs the way a user would type them: xdotool, setxkbmap,
// pactl, amixer.

#include <string>

// Runs a shell command line to its end; true when it exited with status 0.
bool Shell(const std::string& command);

// Runs a shell command line to its end and returns its standard output.
std::string ShellOutput(const std::string& command);
