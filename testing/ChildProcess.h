// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A program a test starts beside itself (another X client, a sound server, a
// recorder) and stops by its process id, so that nothing outlives the test.

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

class ChildProcess {
public:
    // Where the program's standard output goes.
    struct Output {
        enum Kind { Inherited, Piped, ToFile } kind = Inherited;
        std::string path;  // for ToFile
    };
    static Output Piped() { return {Output::Piped, {}}; }
    static Output ToFile(std::string path) { return {Output::ToFile, std::move(path)}; }

    // Starts `arguments[0]`, looked up on PATH, with the rest as its arguments.
    explicit ChildProcess(const std::vector<std::string>& arguments);
    ChildProcess(const std::vector<std::string>& arguments, const Output& output);
    // Stops it when it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    // The next line it wrote to a piped output, without the newline; empty at its end.
    std::string ReadLine();
    // Waits for its end; its exit status, or 128 + the signal that ended it.
    int Wait();
    // Asks it to end (SIGTERM) and waits for that.
    int Stop();

private:
    pid_t pid_ = -1;
    int output_ = -1;
    int status_ = -1;
    std::intptr_t process_ = 0;  // where the system names a process by a handle
};
