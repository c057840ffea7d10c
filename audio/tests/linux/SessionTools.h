#pragma once

// Helpers for the tests that run inside the headless session against its
// real sound server and ALSA's default device.

#include <functional>
#include <string>
#include <thread>
#include <vector>

class VolumeControl;

// Runs a shell command line; true when it exited with 0.
bool Shell(const std::string& command);
// Runs a shell command line and returns its standard output.
std::string ShellOutput(const std::string& command);

// Spins the GUI thread's main loop until `done` holds, or gives up after a
// generous bound (a loaded machine must not fail a test that works).
bool SpinUntil(const std::function<bool()>& done);
// Spins the main loop for a while, so that a report that should not come has
// had every chance to come.
void SpinQuietly();

// Records the facade's signals as "level N", "muted" and "unmuted", and
// whether every one came on the thread that made the recorder.
class SignalRecorder {
public:
    explicit SignalRecorder(VolumeControl& volume);

    std::vector<std::string> events;
    bool allOnGuiThread = true;

    // Spins until at least one signal came, then a while longer for any that
    // should not come; returns what came.
    std::vector<std::string> Collect();

private:
    std::thread::id guiThread_;
};

// A sound server of our own, started again after the session's one was told
// to exit, and stopped by its PID when the test is done with it.
class RestartedServer {
public:
    RestartedServer();
    ~RestartedServer();
    RestartedServer(const RestartedServer&) = delete;
    RestartedServer& operator=(const RestartedServer&) = delete;
    bool Started() const { return pid_ > 0; }

private:
    int pid_ = 0;
};

// The session's null sink, as the server's own tools name it.
inline const char* const SessionSink = "sonari_null";
