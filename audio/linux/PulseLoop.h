// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pulse/pulseaudio.h>

// libpulse's threaded main loop. Its callbacks run on the library's own thread
// with the loop's lock held; any other thread takes the lock (lock/unlock, so
// std::unique_lock works) before it touches a context of this loop.
class PulseLoop {
public:
    // Throws Core::SystemError when the loop or its thread cannot be made.
    PulseLoop();
    // Stops the thread; the caller must not hold the lock.
    ~PulseLoop();

    PulseLoop(const PulseLoop&) = delete;
    PulseLoop& operator=(const PulseLoop&) = delete;

    void lock() noexcept { pa_threaded_mainloop_lock(loop_); }
    void unlock() noexcept { pa_threaded_mainloop_unlock(loop_); }

    // With the lock held: sleeps until a callback signals.
    void Wait() noexcept { pa_threaded_mainloop_wait(loop_); }
    void Signal() noexcept { pa_threaded_mainloop_signal(loop_, 0); }

    pa_mainloop_api* Api() const noexcept { return pa_threaded_mainloop_get_api(loop_); }

    // With the lock held: waits until the operation ends and releases it.
    // False when it was cancelled because its connection failed.
    bool Await(pa_operation* operation) noexcept;

private:
    pa_threaded_mainloop* loop_;
};
