// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/Shell.h"

#include <cstdio>
#include <cstdlib>

// The command interpreter is the system's own (cmd.exe).
bool Shell(const std::string& command) { return std::system(command.c_str()) == 0; }

// The exit status is dropped: a command that fails yields whatever it printed, and a pipe that
// cannot be opened yields an empty string.
std::string ShellOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = _popen(command.c_str(), "rb")) {
        char buffer[256];
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
        _pclose(pipe);
    }
    return output;
}
