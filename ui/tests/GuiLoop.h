#pragma once

// Helpers for tests that run the toolkit in a headless session.

#include <glib.h>
#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

// Runs the GUI thread's main loop until `done` holds or `limitMs` passes;
// returns whether it holds.
template <class Predicate>
bool RunLoopUntil(Predicate done, long limitMs = 5000) {
    wxStopWatch watch;
    while (!done() && watch.Time() < limitMs) {
        while (g_main_context_iteration(nullptr, FALSE)) {
        }
        if (wxTheApp) wxTheApp->ProcessPendingEvents();
        if (!done()) wxMilliSleep(2);
    }
    return done();
}

// Runs the main loop for a while, for things that should *not* happen.
inline void RunLoopFor(long ms) {
    RunLoopUntil([] { return false; }, ms);
}
