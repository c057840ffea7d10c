// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

// Starts a program with posix_spawnp and keeps its process id and, for piped output, the read end
// of the pipe. Wait() collects the exit status and stores it in status_, where a negative value
// means not collected yet. Stop() and the destructor end in Wait(), so a started child is reaped.
extern char** environ;

ChildProcess::ChildProcess(const std::vector<std::string>& arguments) : ChildProcess(arguments, Output()) {}

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const Output& output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    int pipeEnds[2] = {-1, -1};
    if (output.kind == Output::Piped) {
        // O_CLOEXEC closes both ends in the child's program; the dup2 copy on its standard output
        // does not carry the flag.
        if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe2");
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    } else if (output.kind == Output::ToFile) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    if (pipeEnds[1] >= 0) {
        // While the parent held this end, ReadLine() would never see the end of the output.
        close(pipeEnds[1]);
        output_ = pipeEnds[0];
    }
}

ChildProcess::~ChildProcess() {
    Stop();
    if (output_ >= 0) close(output_);
}

std::string ChildProcess::ReadLine() {
    std::string line;
    char c;
    while (output_ >= 0 && read(output_, &c, 1) == 1 && c != '\n') line += c;
    return line;
}

int ChildProcess::Wait() {
    if (status_ < 0 && pid_ > 0) {
        int status = 0;
        waitpid(pid_, &status, 0);
        // A child ended by SIGTERM (15) gives 128 + 15 = 143, as shells report it.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return status_;
}

int ChildProcess::Stop() {
    if (status_ < 0 && pid_ > 0) kill(pid_, SIGTERM);
    return Wait();
}
