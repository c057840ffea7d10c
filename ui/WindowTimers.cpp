// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowTimers.h"

#include "core/Error.h"

#include <wx/event.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <map>

// Runs numbered periodic timers through one hidden event handler. Start makes a timer the first
// time its number is used, its ticks come back to the handler as timer events, and the event's id
// is passed to the callback as that number. Stopped timers stay in the map for the next Start.
struct WindowTimers::Impl : wxEvtHandler {
    explicit Impl(TickHandler handler) : onTick(std::move(handler)) {
        Bind(wxEVT_TIMER, [this](wxTimerEvent& event) { onTick(static_cast<unsigned>(event.GetId())); });
    }

    wxTimer& TimerFor(unsigned id) {
        auto& timer = timers[id];
        if (!timer) timer = std::make_unique<wxTimer>(this, static_cast<int>(id));
        return *timer;
    }

    TickHandler onTick;
    // Declared after onTick, so the timers are destroyed first, while the callback and the handler
    // they report to still exist.
    std::map<unsigned, std::unique_ptr<wxTimer>> timers;
};

WindowTimers::WindowTimers(wxWindow&, TickHandler onTick) : impl_(std::make_unique<Impl>(std::move(onTick))) {}

WindowTimers::~WindowTimers() {
    for (auto& [id, timer] : impl_->timers) timer->Stop();
}

void WindowTimers::Start(unsigned id, unsigned milliseconds) {
    if (!impl_->TimerFor(id).Start(static_cast<int>(milliseconds), wxTIMER_CONTINUOUS))
        throw wxWidgetsError("Can't start timer.");
}

void WindowTimers::Stop(unsigned id) {
    auto found = impl_->timers.find(id);
    // A number that was never started is simply ignored.
    if (found != impl_->timers.end()) found->second->Stop();
}
