#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

// Helpers for tests that drive the real X server like a user does.
namespace SessionSupport {

// Spins the GUI thread's main loop until `done` holds; gives up after a
// generous bound so that a broken build fails instead of hanging.
bool RunLoopUntil(const std::function<bool()>& done);
// Spins the main loop until what is already posted has been handled.
void RunPending();

// Runs a shell command (xdotool, setxkbmap) to its end; true on exit status 0.
bool RunCommand(const std::string& command);

// Another X client: the grab holder helper, started with `arguments`.
class OtherClient {
public:
    explicit OtherClient(const std::vector<std::string>& arguments);
    ~OtherClient();
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    // The first line it printed ("grabbed" or "refused").
    const std::string& Answer() const { return answer_; }
    // Its exit status; waits for it to end.
    int Wait();

private:
    pid_t pid_ = -1;
    int status_ = -1;
    std::string answer_;
};

// Whether another client could grab the key with the modifiers, in every lock
// combination, right now (it releases the grab again at once).
bool OtherClientCanGrab(const std::string& keySymbol, const std::string& modifiers);

}  // namespace SessionSupport
