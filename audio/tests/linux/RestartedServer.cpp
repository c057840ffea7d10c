// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/tests/linux/RestartedServer.h"

#include <cstdlib>
#include <string>

// Needs SONARI_SESSION_DIR to be set, as a std::string cannot be built from null. With
// --daemonize=no the server stays in the started process, so that process can be stopped by its
// PID.
ChildProcess RestartedServer() {
    const std::string session = std::getenv("SONARI_SESSION_DIR");
    return ChildProcess({"pulseaudio", "-n", "-F", session + "/pulse.pa", "--daemonize=no", "--use-pid-file=no",
                         "--system=false", "--exit-idle-time=-1", "--realtime=no", "--high-priority=no",
                         "--no-cpu-limit=yes", "--log-target=file:" + session + "/log/pulseaudio-restarted.log"});
}
