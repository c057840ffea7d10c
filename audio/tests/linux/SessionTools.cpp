/*
 * Runs shell commands, turns the GLib main loop while a test waits, records a VolumeControl's
 * signals and starts a replacement sound server. The signals are appended to the recorder's
 * events, which Collect hands over and empties. Waiting is bounded, so a missing signal gives an
 * empty result rather than a hang.
 */
#include "audio/tests/linux/SessionTools.h"

#include "audio/VolumeControl.h"

#include <glib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

extern char** environ;

bool Shell(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

std::string ShellOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, read);
        pclose(pipe);
    }
    return output;
}

namespace {

// An empty `done` means running for the full time. Otherwise the condition is tested before each
// round, so one that already holds returns without dispatching anything.
void SpinFor(gint64 microseconds, const std::function<bool()>& done) {
    const gint64 deadline = g_get_monotonic_time() + microseconds;
    while (!(done && done()) && g_get_monotonic_time() < deadline) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        // A short sleep once no source is ready, so that waiting does not keep a processor busy.
        g_usleep(1000);
    }
}

}  // namespace

bool SpinUntil(const std::function<bool()>& done) {
    SpinFor(10 * G_USEC_PER_SEC, done);
    // Asked once more, so a condition met in the very last round still counts as success.
    return done();
}

void SpinQuietly() {
    SpinFor(300 * 1000, nullptr);
}

SignalRecorder::SignalRecorder(VolumeControl& volume) : guiThread_(std::this_thread::get_id()) {
    volume.ConnectLevelChanged([this](unsigned level) {
        allOnGuiThread = allOnGuiThread && std::this_thread::get_id() == guiThread_;
        events.push_back("level " + std::to_string(level));
    });
    volume.ConnectSoundMuted([this](bool muted) {
        allOnGuiThread = allOnGuiThread && std::this_thread::get_id() == guiThread_;
        events.push_back(muted ? "muted" : "unmuted");
    });
}

std::vector<std::string> SignalRecorder::Collect() {
    SpinUntil([this] { return !events.empty(); });
    SpinQuietly();
    std::vector<std::string> collected;
    // Leaves events empty, so the next Collect returns only newer signals.
    collected.swap(events);
    return collected;
}

RestartedServer::RestartedServer() {
    const std::string session = std::getenv("SONARI_SESSION_DIR");
    const std::string script = session + "/pulse.pa";
    const std::string log = "--log-target=file:" + session + "/log/pulseaudio-restarted.log";
    const char* argv[] = {"pulseaudio", "-n", "-F", script.c_str(), "--daemonize=no", "--use-pid-file=no",
                          "--system=false", "--exit-idle-time=-1", "--realtime=no", "--high-priority=no",
                          "--no-cpu-limit=yes", log.c_str(), nullptr};
    pid_t pid = 0;
    // On failure pid_ stays 0: Started() is then false and the destructor has nothing to stop.
    if (posix_spawnp(&pid, "pulseaudio", nullptr, nullptr, const_cast<char**>(argv), environ) == 0) pid_ = pid;
}

RestartedServer::~RestartedServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Waits until the server has really ended, which also keeps it from staying behind as a
    // zombie.
    waitpid(pid_, nullptr, 0);
}
