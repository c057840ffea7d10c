// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <string_view>

#include "app/ProductInfo.h"

namespace {

// Turns the program's arguments into one CommandLineRequest and supplies the help and version
// texts. ReadCommandLine walks the arguments from left to right and passes what is not a help,
// version or verbose option to RemoteOption. That returns nothing for an argument it does not
// know, otherwise a request with a misuse text that stays empty when the option was well formed.
// Nothing is printed or carried out here; the caller acts on the result.
struct RemoteOptionRead {
    RemoteRequest request;
    std::string misuse;
};

// An action option at arguments[i]: "--set-volume N" (or "--set-volume=N")
// takes the next argument too, moving `i` past it.
std::optional<RemoteOptionRead> RemoteOption(std::span<char* const> arguments, std::size_t& i) {
    std::string_view argument = arguments[i];
    if (!argument.starts_with("--")) return std::nullopt;
    std::string_view name = argument.substr(2);
    std::optional<std::string_view> value;
    // Splits at the first '=': "--set-volume=30" gives the name "set-volume" and the value "30".
    // "--set-volume=" gives an empty value, which still counts as given, so the next argument is
    // left alone.
    if (const auto equals = name.find('='); equals != std::string_view::npos) {
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
    }
    const auto action = ActionNamed(name);
    if (!action) return std::nullopt;
    RemoteOptionRead read{{*action, 0}, {}};
    if (*action != RemoteRequest::Action::SetVolume) {
        if (value) read.misuse = "'--" + std::string(name) + "' takes no value";
        return read;
    }
    // The next argument is taken whatever it looks like: "--set-volume --quit" hands "--quit" to
    // LevelFromText as the level. `i` is the caller's loop counter, so the value is not read again
    // as an option.
    if (!value && i + 1 < arguments.size()) value = arguments[++i];
    const auto level = value ? LevelFromText(*value) : std::nullopt;
    if (!level) {
        read.misuse = value ? "invalid level '" + std::string(*value) + "' for --set-volume: give a whole number from 0 to 100"
                            : "--set-volume needs a level from 0 to 100";
    } else {
        read.request.level = *level;
    }
    return read;
}

}  // namespace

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
        if (const auto remote = RemoteOption(arguments, i)) {
            // A second action is refused even when it is well formed: "--volume-up --quit" stops
            // at "--quit". The first action is still in request.remote then, so a caller has to
            // look at `action` before `remote`.
            if (!remote->misuse.empty() || request.remote) {
                request.action = CommandLineRequest::Action::Misuse;
                // `argument` was taken before RemoteOption could move `i`, so the message names
                // the option and not its value.
                request.misuse = remote->misuse.empty() ? "only one action at a time: '" + std::string(argument) + "'"
                                                        : remote->misuse;
                return request;
            }
            request.remote = remote->request;
            continue;
        }
        request.action = CommandLineRequest::Action::Misuse;
        request.misuse = "unrecognised argument '" + std::string(argument) + "'";
        return request;
    }
    // Reached with the action still Run; without arguments, `remote` is empty too.
    return request;
}

std::string UsageText() {
    // The parser does not use this text, so a changed option has to be changed here as well.
    return "Usage: sonari [OPTION]... [ACTION]\n"
           "Controls the master volume from the notification area, with hot keys,\n"
           "the mouse wheel and an on-screen display. The settings are made in its\n"
           "Options dialog, opened from the tray icon's menu.\n"
           "\n"
           "With an action, the Sonari already running in this session does it and\n"
           "this command ends; with none running, Sonari starts and then does it:\n"
           "      --volume-up      raise the volume by the step set in the options\n"
           "      --volume-down    lower the volume by that step\n"
           "      --set-volume N   unmute and set the volume to N percent (0 to 100)\n"
           "      --toggle-mute    mute, or unmute when muted\n"
           "      --options        open the Options dialog\n"
           "      --quit           end the running Sonari\n"
           "\n"
           "  -h, --help       show this help and exit\n"
           "      --version    show the version and exit\n"
           "  -v, --verbose    log more details while running\n";
}

std::string VersionText() {
    // Starting from a std::string makes each + that follows a concatenation.
    return std::string("sonari (") + ProductName + ") " + std::to_string(VersionMajor) + "." +
           std::to_string(VersionMinor) + "." + std::to_string(VersionBuild) +
           "\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
