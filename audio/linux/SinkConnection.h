// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "audio/linux/PulseLoop.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What the sound server says about a sink: its highest channel volume and its mute flag.
struct SinkReading {
    std::uint32_t volume;
    bool muted;
};

// A sink as the server lists it: its name, which identifies it, and the
// description a user knows it by.
struct SinkListing {
    std::string name;
    std::string description;
};

// A connection to the sound server and to its default sink. When the default
// sink changes, or the sink in use goes away, the connection moves to the new
// default and reports its reading. When the server goes away the connection
// keeps trying to come back, with a growing pause between attempts, and then
// follows the default sink of the returned server.
//
// Read, SetVolume and SetMute are called from one thread at a time (the
// thread that builds the backend, then the GUI thread) and
// throw Core::SystemError with the server's own text; while the server is
// gone they fail at once. Reports of changes run on the library's thread.
class SinkConnection {
public:
    // `reconnected` is true for the first reading of a sink newly followed:
    // after the server came back or the default sink changed.
    using ChangeHandler = std::function<void(const SinkReading& reading, bool reconnected)>;

    // Connects (never starting a server) and finds the default sink.
    SinkConnection();
    ~SinkConnection();

    SinkConnection(const SinkConnection&) = delete;
    SinkConnection& operator=(const SinkConnection&) = delete;

    // Starts the reports of the sink's changes, in the order the server sent them.
    void Subscribe(ChangeHandler handler);

    SinkReading Read();
    // Sets every channel to `volume`.
    void SetVolume(std::uint32_t volume);
    void SetMute(bool mute);

    // The server's sinks in its own order, and the name of its default sink.
    std::vector<SinkListing> ListSinks(std::string& defaultSink);
    // Makes the named sink the server's default and follows it at once,
    // reporting its reading as for a default changed from outside. A sink
    // that is gone fails as "No such entity".
    void SetDefaultSink(const std::string& name);

private:
    static void OnStateChanged(pa_context* context, void* self);
    static void OnEvent(pa_context* context, pa_subscription_event_type_t type, std::uint32_t index, void* self);
    static void OnChangedSink(pa_context* context, const pa_sink_info* info, int eol, void* self);
    static void OnReturnedServerInfo(pa_context* context, const pa_server_info* info, void* self);
    static void OnReturnedSink(pa_context* context, const pa_sink_info* info, int eol, void* self);
    static void OnRetry(pa_mainloop_api* api, pa_time_event* event, const struct timeval* when, void* self);

    // These run with the loop's lock held.
    void StartConnecting();
    void Drop(int error);
    void ScheduleRetry();
    void FindDefaultSink();
    std::string DefaultSinkName();
    void FollowDefaultSink();
    void Follow(const pa_sink_info& info);
    pa_context* ReadyContext() const;
    void RequireSink() const;
    template <class Start>
    void Run(Start start);

    PulseLoop loop_;
    pa_context* context_ = nullptr;
    std::uint32_t sinkIndex_ = PA_INVALID_INDEX;
    std::uint8_t channels_ = 0;
    std::string sinkName_;
    ChangeHandler handler_;
    // Once the first connection stood, a lost one is retried.
    bool established_ = false;
    bool stopping_ = false;
    int lastError_ = PA_ERR_CONNECTIONTERMINATED;
    pa_time_event* retry_ = nullptr;
    pa_usec_t retryDelay_ = 0;
};
