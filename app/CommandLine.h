// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

// What the command line asks for. It is read before the toolkit starts, so
// that --help and --version answer without a display.
struct CommandLineRequest {
    enum class Action { Run, ShowHelp, ShowVersion, Misuse };
    Action action = Action::Run;
    bool verbose = false;
    std::string misuse;  // the first argument not understood, for the message
};

CommandLineRequest ReadCommandLine(std::span<char* const> arguments);

std::string UsageText();
std::string VersionText();
