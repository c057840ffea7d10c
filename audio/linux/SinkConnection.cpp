// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio/linux/SinkConnection.h"

#include "audio/linux/ErrorCategories.h"
#include "core/Error.h"

#include <algorithm>
#include <mutex>

namespace {

// Keeps one connection to the sound server on its default sink and offers blocking commands over
// libpulse's asynchronous calls. Commands take the loop's lock, start a request through Run and
// sleep until the reply has filled a result on their stack. Callbacks on the library's thread do
// not wait: they drop a failed context, schedule the next attempt, and go from server info to sink
// info to reach a new default. Both sides share context_ and sinkIndex_ under that lock.
constexpr pa_usec_t FirstRetryDelay = 100 * PA_USEC_PER_MSEC;
constexpr pa_usec_t LongestRetryDelay = 1600 * PA_USEC_PER_MSEC;

// Sink events tell of level and mute changes and of sinks coming and going;
// server events tell of a new default sink.
constexpr auto SubscriptionMask = static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SERVER);

// Zero is PulseAudio's success code, so it is replaced before it can be thrown as an error.
[[noreturn]] void ThrowPulseError(int error) {
    throw Core::SystemError(error ? error : PA_ERR_UNKNOWN, PulseAudioCategory());
}

SinkReading ReadingOf(const pa_sink_info& info) {
    return {pa_cvolume_max(&info.volume), info.mute != 0};
}

// Results of the calls the GUI thread waits for; filled on the library's thread.
struct SinkResult {
    bool found = false;
    int error = 0;
    std::uint32_t index = PA_INVALID_INDEX;
    std::uint8_t channels = 0;
    SinkReading reading{};
};

// A sink that is found arrives with eol 0; a closing call without a sink and with a positive eol
// follows and leaves the result as it is. A negative eol means failure, and found stays false.
void OnSink(pa_context* context, const pa_sink_info* info, int eol, void* result) {
    auto& sink = *static_cast<SinkResult*>(result);
    if (eol < 0) {
        sink.error = pa_context_errno(context);
    } else if (info) {
        sink.found = true;
        sink.index = info->index;
        sink.channels = info->volume.channels;
        sink.reading = ReadingOf(*info);
    }
}

struct SuccessResult {
    bool success = false;
    int error = 0;
};

void OnSuccess(pa_context* context, int success, void* result) {
    auto& outcome = *static_cast<SuccessResult*>(result);
    outcome.success = success != 0;
    if (!success) outcome.error = pa_context_errno(context);
}

}  // namespace

SinkConnection::SinkConnection() {
    std::unique_lock lock(loop_);
    try {
        StartConnecting();
        // Wait gives up the lock while it sleeps, so the state is read again on each pass. If the
        // connect call failed at once, context_ is already null and lastError_ holds the cause.
        while (context_) {
            const pa_context_state_t state = pa_context_get_state(context_);
            if (state == PA_CONTEXT_READY) break;
            if (!PA_CONTEXT_IS_GOOD(state)) ThrowPulseError(pa_context_errno(context_));
            loop_.Wait();
        }
        if (!context_) ThrowPulseError(lastError_);
        FindDefaultSink();
        // Set last: until here the state callback leaves a failure to this constructor, and Drop
        // schedules no retry.
        established_ = true;
    } catch (...) {
        stopping_ = true;
        // The destructor does not run after a throw, so the context is released here, under the
        // lock.
        if (context_) Drop(0);
        throw;
    }
}

SinkConnection::~SinkConnection() {
    {
        std::unique_lock lock(loop_);
        // Set before Drop, which would otherwise schedule another attempt. The inner block gives
        // the lock back before loop_ is destroyed, since stopping the thread while holding it
        // would deadlock.
        stopping_ = true;
        if (retry_) loop_.Api()->time_free(retry_);
        retry_ = nullptr;
        if (context_) Drop(0);
    }
    // The loop's own destructor stops the library's thread.
}

void SinkConnection::StartConnecting() {
    context_ = pa_context_new(loop_.Api(), "Sonari");
    if (!context_) ThrowPulseError(PA_ERR_INTERNAL);
    // The local copy shows whether the state callback cleared context_ during the connect call, so
    // that a failed context is not dropped twice.
    pa_context* context = context_;
    pa_context_set_state_callback(context, OnStateChanged, this);
    // Never start a server: its absence is what chooses the mixer instead.
    // A connection that fails at once may already have been dropped by the state callback.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 && context_ == context)
        Drop(pa_context_errno(context));
}

// Needs a context in context_. That field is cleared first, so that late callbacks comparing
// against it ignore the old context. The callbacks are removed before the disconnect, which would
// otherwise report the ended state to OnStateChanged. An error of 0 keeps the earlier lastError_.
void SinkConnection::Drop(int error) {
    pa_context* context = context_;
    context_ = nullptr;
    sinkIndex_ = PA_INVALID_INDEX;
    sinkName_.clear();
    if (error) lastError_ = error;
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_set_subscribe_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
    loop_.Signal();
    if (established_ && !stopping_) ScheduleRetry();
}

// Keeps one timer at a time. The pause starts from 0 and goes 100, 200, 400, 800, 1600 ms, then
// stays at 1600 until a ready connection sets it back to 0.
void SinkConnection::ScheduleRetry() {
    if (retry_) return;
    retryDelay_ = retryDelay_ ? std::min(retryDelay_ * 2, LongestRetryDelay) : FirstRetryDelay;
    timeval when{};
    pa_gettimeofday(&when);
    pa_timeval_add(&when, retryDelay_);
    retry_ = loop_.Api()->time_new(loop_.Api(), &when, OnRetry, this);
}

void SinkConnection::OnRetry(pa_mainloop_api* api, pa_time_event* event, const struct timeval*, void* self) {
    auto& connection = *static_cast<SinkConnection*>(self);
    api->time_free(event);
    // Cleared before connecting: ScheduleRetry does nothing while retry_ is set, and a connect
    // that fails at once already reaches it through Drop.
    connection.retry_ = nullptr;
    if (connection.stopping_ || connection.context_) return;
    try {
        connection.StartConnecting();
    } catch (const Core::SystemError& error) {
        connection.lastError_ = error.Code();
        connection.ScheduleRetry();
    }
}

void SinkConnection::OnStateChanged(pa_context* context, void* self) {
    auto& connection = *static_cast<SinkConnection*>(self);
    connection.loop_.Signal();
    if (context != connection.context_) return;
    const pa_context_state_t state = pa_context_get_state(context);
    if (!PA_CONTEXT_IS_GOOD(state)) {
        // During the first connection the constructor reports the failure itself.
        if (connection.established_) connection.Drop(pa_context_errno(context));
    } else if (state == PA_CONTEXT_READY && connection.established_) {
        connection.retryDelay_ = 0;
        // A new context has no subscription yet. Subscribing before asking for the default sink
        // means that a default changed after the answer still raises an event.
        pa_context_set_subscribe_callback(context, OnEvent, self);
        pa_operation* operation = pa_context_subscribe(context, SubscriptionMask, nullptr, nullptr);
        // Gives up only this reference; the library keeps the operation until it ends. Waiting for
        // it here would block the very thread that has to finish it.
        if (operation) pa_operation_unref(operation);
        connection.FollowDefaultSink();
    }
}

// Asks which sink is the default now; the answer moves the connection there if it is another one.
void SinkConnection::FollowDefaultSink() {
    pa_operation* operation = pa_context_get_server_info(context_, OnReturnedServerInfo, this);
    if (operation) pa_operation_unref(operation);
}

void SinkConnection::OnReturnedServerInfo(pa_context* context, const pa_server_info* info, void* self) {
    auto& connection = *static_cast<SinkConnection*>(self);
    if (context != connection.context_ || !info || !info->default_sink_name) return;
    // The name alone is not enough: after a removal it stays while the index is invalid, and a
    // sink loaded again under the same name must be looked up anew.
    if (connection.sinkIndex_ != PA_INVALID_INDEX && connection.sinkName_ == info->default_sink_name) return;
    pa_operation* operation = pa_context_get_sink_info_by_name(context, info->default_sink_name, OnReturnedSink, self);
    if (operation) pa_operation_unref(operation);
}

void SinkConnection::OnReturnedSink(pa_context* context, const pa_sink_info* info, int, void* self) {
    auto& connection = *static_cast<SinkConnection*>(self);
    // Also skips the closing call, which has no sink, and a sink already followed, as when two
    // queries overlap.
    if (context != connection.context_ || !info || info->index == connection.sinkIndex_) return;
    connection.Follow(*info);
    if (connection.handler_) connection.handler_(ReadingOf(*info), true);
}

void SinkConnection::Follow(const pa_sink_info& info) {
    sinkIndex_ = info.index;
    channels_ = info.volume.channels;
    sinkName_ = info.name ? info.name : "";
}

void SinkConnection::OnEvent(pa_context* context, pa_subscription_event_type_t type, std::uint32_t index, void* self) {
    auto& connection = *static_cast<SinkConnection*>(self);
    const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SERVER) {
        connection.FollowDefaultSink();
    } else if (facility == PA_SUBSCRIPTION_EVENT_SINK && kind == PA_SUBSCRIPTION_EVENT_CHANGE &&
               index == connection.sinkIndex_) {
        // Replies come in the order of the requests, so the reports keep the events' order.
        pa_operation* operation = pa_context_get_sink_info_by_index(context, index, OnChangedSink, self);
        if (operation) pa_operation_unref(operation);
    } else if (facility == PA_SUBSCRIPTION_EVENT_SINK && kind == PA_SUBSCRIPTION_EVENT_REMOVE &&
               index == connection.sinkIndex_) {
        // Until the server names a new default, commands fail as "No such entity".
        connection.sinkIndex_ = PA_INVALID_INDEX;
        connection.FollowDefaultSink();
    } else if (facility == PA_SUBSCRIPTION_EVENT_SINK && kind == PA_SUBSCRIPTION_EVENT_NEW &&
               connection.sinkIndex_ == PA_INVALID_INDEX) {
        connection.FollowDefaultSink();
    }
}

void SinkConnection::OnChangedSink(pa_context* context, const pa_sink_info* info, int, void* self) {
    auto& connection = *static_cast<SinkConnection*>(self);
    // The connection may have moved between the request and this reply; the old sink's reading
    // must not be reported as the new one's.
    if (context != connection.context_ || !info || info->index != connection.sinkIndex_) return;
    if (connection.handler_) connection.handler_(ReadingOf(*info), false);
}

std::string SinkConnection::DefaultSinkName() {
    std::string name;
    Run([&](pa_context* context) {
        return pa_context_get_server_info(
            context,
            [](pa_context*, const pa_server_info* info, void* result) {
                if (info && info->default_sink_name) *static_cast<std::string*>(result) = info->default_sink_name;
            },
            &name);
    });
    return name;
}

// Blocking counterpart of FollowDefaultSink for the constructor. A sink that vanishes between the
// two requests makes it throw.
void SinkConnection::FindDefaultSink() {
    const std::string name = DefaultSinkName();
    if (name.empty()) ThrowPulseError(PA_ERR_NOENTITY);
    SinkResult sink;
    Run([&](pa_context* context) { return pa_context_get_sink_info_by_name(context, name.c_str(), OnSink, &sink); });
    if (!sink.found) ThrowPulseError(sink.error ? sink.error : PA_ERR_NOENTITY);
    sinkIndex_ = sink.index;
    channels_ = sink.channels;
    sinkName_ = name;
}

// A context that is still connecting counts as unavailable, so a command fails at once instead of
// waiting for the retry. lastError_ then gives the last known reason.
pa_context* SinkConnection::ReadyContext() const {
    if (!context_) ThrowPulseError(lastError_);
    if (pa_context_get_state(context_) != PA_CONTEXT_READY) ThrowPulseError(lastError_);
    return context_;
}

// A connected server without the sink (say, it was unloaded) fails as "No such entity".
void SinkConnection::RequireSink() const {
    ReadyContext();
    if (sinkIndex_ == PA_INVALID_INDEX) ThrowPulseError(PA_ERR_NOENTITY);
}

// Starts an operation on the current connection and waits for its end. The
// connection is held for the wait, since a failure may drop it meanwhile.
template <class Start>
void SinkConnection::Run(Start start) {
    pa_context* context = ReadyContext();
    pa_context_ref(context);
    pa_operation* operation = start(context);
    const int error = operation ? 0 : pa_context_errno(context);
    const bool done = operation && loop_.Await(operation);
    // If the server goes away during the wait, Drop releases its own reference and Await returns
    // false; error is 0, so the failure is read from the context held here. Done means only that
    // the operation ended: whether the server accepted it is in the caller's result.
    const int failure = done ? 0 : (error ? error : pa_context_errno(context));
    pa_context_unref(context);
    if (!done) ThrowPulseError(failure ? failure : PA_ERR_CONNECTIONTERMINATED);
}

void SinkConnection::Subscribe(ChangeHandler handler) {
    std::unique_lock lock(loop_);
    // Stored before the subscription starts, so the first event already finds it. It outlives a
    // lost connection, after which OnStateChanged subscribes again.
    handler_ = std::move(handler);
    pa_context* context = ReadyContext();
    pa_context_set_subscribe_callback(context, OnEvent, this);
    SuccessResult result;
    Run([&](pa_context* c) { return pa_context_subscribe(c, SubscriptionMask, OnSuccess, &result); });
    if (!result.success) ThrowPulseError(result.error);
}

SinkReading SinkConnection::Read() {
    std::unique_lock lock(loop_);
    RequireSink();
    // Can live on the stack because Run returns only once the operation has ended, after which no
    // callback writes to it.
    SinkResult sink;
    Run([&](pa_context* context) { return pa_context_get_sink_info_by_index(context, sinkIndex_, OnSink, &sink); });
    if (!sink.found) ThrowPulseError(sink.error ? sink.error : PA_ERR_NOENTITY);
    return sink.reading;
}

void SinkConnection::SetVolume(std::uint32_t volume) {
    std::unique_lock lock(loop_);
    RequireSink();
    pa_cvolume volumes;
    // One value for all channels replaces any balance: 20000 and 30000 set to 25000 both become
    // 25000.
    pa_cvolume_set(&volumes, channels_, volume);
    SuccessResult result;
    Run([&](pa_context* context) {
        return pa_context_set_sink_volume_by_index(context, sinkIndex_, &volumes, OnSuccess, &result);
    });
    if (!result.success) ThrowPulseError(result.error);
}

void SinkConnection::SetMute(bool mute) {
    std::unique_lock lock(loop_);
    RequireSink();
    SuccessResult result;
    Run([&](pa_context* context) {
        return pa_context_set_sink_mute_by_index(context, sinkIndex_, mute ? 1 : 0, OnSuccess, &result);
    });
    if (!result.success) ThrowPulseError(result.error);
}

std::vector<SinkListing> SinkConnection::ListSinks(std::string& defaultSink) {
    std::unique_lock lock(loop_);
    ReadyContext();
    defaultSink = DefaultSinkName();
    struct Listing {
        std::vector<SinkListing> sinks;
        int error = 0;
    } listing;
    Run([&](pa_context* context) {
        return pa_context_get_sink_info_list(
            context,
            [](pa_context* c, const pa_sink_info* info, int eol, void* result) {
                // Called once per sink and once more at the end. After an error ListSinks throws
                // rather than return the sinks collected so far.
                auto& found = *static_cast<Listing*>(result);
                if (eol < 0) found.error = pa_context_errno(c);
                if (info && info->name) {
                    found.sinks.push_back({info->name, info->description ? info->description : info->name});
                }
            },
            &listing);
    });
    if (listing.error) ThrowPulseError(listing.error);
    return listing.sinks;
}

void SinkConnection::SetDefaultSink(const std::string& name) {
    std::unique_lock lock(loop_);
    ReadyContext();
    // Asked by name so that a sink that went since the list was read is
    // refused by the server, not replaced by another that took its index.
    SinkResult sink;
    Run([&](pa_context* context) { return pa_context_get_sink_info_by_name(context, name.c_str(), OnSink, &sink); });
    if (!sink.found) ThrowPulseError(sink.error ? sink.error : PA_ERR_NOENTITY);
    SuccessResult result;
    Run([&](pa_context* context) { return pa_context_set_default_sink(context, name.c_str(), OnSuccess, &result); });
    if (!result.success) ThrowPulseError(result.error);
    // The server's event would move the connection too, but only later: the
    // next command must already act on the new default.
    if (sink.index == sinkIndex_) return;
    // With index and name already moved, the server's later event finds nothing new in
    // OnReturnedServerInfo, so the change is not reported again.
    sinkIndex_ = sink.index;
    channels_ = sink.channels;
    sinkName_ = name;
    // Runs on the calling thread with the lock held, which keeps it from overlapping a report on
    // the library's thread.
    if (handler_) handler_(sink.reading, true);
}
