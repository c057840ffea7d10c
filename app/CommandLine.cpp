// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <string_view>

#include "app/ProductInfo.h"

CommandLineRequest ReadCommandLine(std::span<char* const> arguments) {
    CommandLineRequest request;
    // The first argument is the program's own name.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            request.action = CommandLineRequest::Action::ShowHelp;
            return request;  // GNU programs answer --help whatever follows
        }
        if (argument == "--version") {
            request.action = CommandLineRequest::Action::ShowVersion;
            return request;
        }
        if (argument == "--verbose" || argument == "-v") {
            request.verbose = true;
            continue;
        }
        request.action = CommandLineRequest::Action::Misuse;
        request.misuse = argument;
        return request;
    }
    return request;
}

std::string UsageText() {
    return "Usage: sonari [OPTION]\n"
           "Controls the master volume from the notification area, with hot keys,\n"
           "the mouse wheel and an on-screen display. The settings are made in its\n"
           "Options dialog, opened from the tray icon's menu.\n"
           "\n"
           "  -h, --help       show this help and exit\n"
           "      --version    show the version and exit\n"
           "  -v, --verbose    log more details while running\n";
}

std::string VersionText() {
    return std::string("sonari (") + ProductName + ") " + std::to_string(VersionMajor) + "." +
           std::to_string(VersionMinor) + "." + std::to_string(VersionBuild) +
           "\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
