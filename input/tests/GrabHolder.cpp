// SPDX-License-Identifier: GPL-3.0-or-later
// Another X client for the tests: grabs a key combination on the root window,
// in every lock combination, and prints "grabbed" or "refused".
//
//   sonari-grab-holder hold|try KEYSYM MODIFIERS
//
// MODIFIERS is a "+"-joined list of ctrl, alt, shift, super (or "none").
// "hold" keeps the grab until the process is terminated (SIGTERM), then
// releases it and waits for the server to have done so before it ends, so
// that a test's next grab never races the server's clean-up of this client;
// "try" releases it at once and exits with 0 when it got every combination.
#include "input/linux/XModifierMasks.h"

#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

int firstError = 0;
volatile std::sig_atomic_t terminated = 0;

void OnTerminate(int) { terminated = 1; }

int OnError(Display*, XErrorEvent* event) {
    if (!firstError) firstError = event->error_code;
    return 0;
}

unsigned int ParseModifiers(const std::string& text, const XModifierMasks& masks) {
    unsigned int mask = 0;
    std::istringstream stream(text);
    std::string name;
    while (std::getline(stream, name, '+')) {
        if (name == "ctrl") mask |= ControlMask;
        else if (name == "alt") mask |= Mod1Mask;
        else if (name == "shift") mask |= ShiftMask;
        else if (name == "super") mask |= masks.super;
    }
    return mask;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s hold|try KEYSYM MODIFIERS\n", argv[0]);
        return 2;
    }
    const bool hold = std::strcmp(argv[1], "hold") == 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 3;
    const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(argv[2]));
    if (!key) return 4;
    const XModifierMasks masks = XModifierMasks::Read(display);
    const unsigned int mask = ParseModifiers(argv[3], masks);
    const Window root = DefaultRootWindow(display);

    // SIGTERM is taken only in the wait below, however early it comes.
    sigset_t terminate, others;
    sigemptyset(&terminate);
    sigaddset(&terminate, SIGTERM);
    sigprocmask(SIG_BLOCK, &terminate, &others);
    struct sigaction action {};
    action.sa_handler = OnTerminate;
    sigaction(SIGTERM, &action, nullptr);

    XSetErrorHandler(OnError);
    for (unsigned int locks : masks.LockCombinations())
        XGrabKey(display, key, mask | locks, root, False, GrabModeAsync, GrabModeAsync);
    XSync(display, False);
    const bool grabbed = firstError == 0;
    std::printf("%s\n", grabbed ? "grabbed" : "refused");
    std::fflush(stdout);

    if (hold && grabbed) {
        while (!terminated) sigsuspend(&others);
        for (unsigned int locks : masks.LockCombinations()) XUngrabKey(display, key, mask | locks, root);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return grabbed ? 0 : 1;
}
