// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/RemoteRequest.h"

#include <optional>
#include <span>
#include <string>

// What the command line asks for. It is read before the toolkit starts, so
// that --help and --version answer without a display.
struct CommandLineRequest {
    enum class Action { Run, ShowHelp, ShowVersion, Misuse };
    Action action = Action::Run;
    bool verbose = false;
    std::string misuse;  // why the command line was not understood, for the message
    // What to do to the running Sonari, or to this one once it runs.
    std::optional<RemoteRequest> remote;
};

CommandLineRequest ReadCommandLine(std::span<char* const> arguments);

std::string UsageText();
std::string VersionText();
