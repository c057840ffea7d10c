/*
 * Lets a test act as a user and as a second X client while its own GLib main loop keeps running.
 * The loop helpers dispatch events on the calling thread, either up to a condition or for a fixed
 * number of rounds. The client is a forked helper whose first output line is read through a pipe,
 * and whose exit status is collected once and then kept.
 */
#include "input/tests/SessionSupport.h"

#include <glib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace SessionSupport {

bool RunLoopUntil(const std::function<bool()>& done) {
    const gint64 deadline = g_get_monotonic_time() + 10 * G_USEC_PER_SEC;
    while (!done() && g_get_monotonic_time() < deadline) {
        // Blocks until an event source is ready or a short while has passed.
        GMainContext* context = g_main_context_default();
        // GLib's iteration is done by hand, in its required order of prepare, query, poll, check
        // and dispatch, so that the poll can be capped at 20 ms. The timeout GLib reports is
        // ignored; `done` is thus asked again even when no source becomes ready.
        gint priority = 0;
        g_main_context_prepare(context, &priority);
        GPollFD fds[32];
        gint timeout = 0;
        const gint count = g_main_context_query(context, priority, &timeout, fds, 32);
        g_poll(fds, count, 20);
        g_main_context_check(context, priority, fds, count);
        g_main_context_dispatch(context);
    }
    // Asked once more, so a condition met in the last round before the deadline still counts.
    return done();
}

void RunPending() {
    // The fixed count ends the loop even if a source is ready again after every dispatch.
    for (int i = 0; i < 50; ++i) g_main_context_iteration(nullptr, FALSE);
}

bool RunCommand(const std::string& command) { return std::system(command.c_str()) == 0; }

OtherClient::OtherClient(const std::vector<std::string>& arguments) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("pipe");
    pid_ = fork();
    if (pid_ == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        std::vector<char*> argv{const_cast<char*>(SONARI_GRAB_HOLDER)};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(SONARI_GRAB_HOLDER, argv.data());
        // Reached only if execv failed. _exit skips the exit handlers and stdio buffers copied
        // from the parent.
        _exit(127);
    }
    // With this write end left open, the read below would never see the end of output from a child
    // that prints no newline.
    close(output[1]);
    char c;
    while (read(output[0], &c, 1) == 1 && c != '\n') answer_ += c;
    close(output[0]);
}

OtherClient::~OtherClient() {
    if (pid_ > 0 && status_ < 0) {
        kill(pid_, SIGTERM);
        Wait();
    }
}

int OtherClient::Wait() {
    if (status_ < 0 && pid_ > 0) {
        int status = 0;
        waitpid(pid_, &status, 0);
        // A child ended by SIGTERM (15) gives 143. The stored value also keeps a second call from
        // waiting for a child already reaped.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return status_;
}

bool OtherClientCanGrab(const std::string& keySymbol, const std::string& modifiers) {
    OtherClient client({"try", keySymbol, modifiers});
    return client.Wait() == 0 && client.Answer() == "grabbed";
}

}  // namespace SessionSupport
