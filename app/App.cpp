// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/App.h"

#include "app/Application.h"
#include "app/InstanceLock.h"
#include "app/LayoutDirection.h"
#include "app/RemoteControl.h"
#include "app/ProductInfo.h"
#include "app/TerminationRequests.h"
#include "core/Log.h"
#include "ui/ErrorDialog.h"
#include "ui/ModalWindows.h"

#include <wx/evtloop.h>
#include <wx/utils.h>

namespace {

constexpr const char* CantRunMessage = "Sorry, can't run Sonari.";
constexpr const char* OutOfMemoryMessage =
    "Sorry, but there is not enough memory to run Sonari.\n\nClosing some applications may fix this problem.";

// The per-user lock: the login name, or the "username" variable, or nothing.
wxString InstanceLockName() {
    wxString user = wxGetUserId();
    if (user.empty()) wxGetEnv("username", &user);
    return wxString(InstanceLockPrefix) + user;
}

}  // namespace

int App::failedStartStatus = 1;
std::optional<RemoteRequest> App::startRequest;

App::App(ApplicationFactory createApplication)
    : createApplication_(createApplication ? std::move(createApplication)
                                           : [] { return std::make_unique<Application>(); }) {}

App::~App() {
    // The toolkit skips OnExit after a failed OnInit.
    remoteControl_.reset();
    application_.reset();
    instanceLock_.reset();
}

bool App::OnInit() {
    // The installer's "SonariMutex" has no counterpart off Windows: packages
    // are not installed over a running program there.
    if (!wxApp::OnInit()) return false;
    try {
        try {
            instanceLock_ = std::make_unique<InstanceLock>(InstanceLockName().utf8_string());
            if (!instanceLock_->IsHeld()) {
                failedStartStatus = 0;  // a second start is not a failure
                PassOnStartRequest();
                return false;
            }
        } catch (const InstanceLock::CreateError& error) {
            Core::LogError("no place to hold the single-instance lock; a second Sonari will not be stopped", error);
        }
        // Watched from here on, so that a request during a start-up dialog is not lost.
        // Without a display only the lock file is left to tidy; the kernel drops the lock itself.
        WatchTerminationRequests([this] { RequestExit(); }, [this] { instanceLock_.reset(); });
        // The toolkit's answer to a coming log-off closes its first top-level
        // window, here the tray's or the on-screen display's, even when the
        // log-off is then cancelled. Sonari has nothing to save first: the
        // session's end itself arrives as a termination request.
        Bind(wxEVT_QUERY_END_SESSION, [](wxCloseEvent&) {});
        application_ = createApplication_();
        remoteControl_ = std::make_unique<RemoteControl>([this](const RemoteRequest& request) { Perform(request); });
        if (startRequest && !exitRequested_) Perform(*std::exchange(startRequest, std::nullopt));
        if (!exitRequested_) return true;
        exitRetry_.reset();
        remoteControl_.reset();
        application_.reset();
        failedStartStatus = 0;  // asked to end while starting: a clean end
        return false;
    } catch (const Application::CreateError& error) {
        const Core::ErrorString details = Core::GetDetails(error);
        Core::LogError(CantRunMessage, error);  // for whoever started it from a terminal
        ShowErrorDialog(CantRunMessage, details);
    } catch (const std::bad_alloc&) {
        ShowErrorDialog(OutOfMemoryMessage, Core::ErrorString());
    }
    StopWatchingTerminationRequests();
    failedStartStatus = 1;
    return false;
}

void App::RequestExit() {
    exitRequested_ = true;
    LeaveModalLoops();
}

// Whatever is open closes as Cancel would; once the main loop is the one
// running again, it ends. Until then (a handler still unwinding, a modal
// loop that opened meanwhile, start-up not done) it tries again shortly.
void App::LeaveModalLoops() {
    CloseModalWindows();
    if (m_mainLoop && wxEventLoopBase::GetActive() == m_mainLoop) {
        ExitMainLoop();
        return;
    }
    if (!exitRetry_) {
        exitRetry_ = std::make_unique<wxTimer>(this);
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { LeaveModalLoops(); }, exitRetry_->GetId());
    }
    exitRetry_->StartOnce(20);
}

void App::Perform(const RemoteRequest& request) {
    if (request.action == RemoteRequest::Action::Quit) {
        RequestExit();
    } else if (application_) {
        application_->Perform(request);
    }
}

// The other Sonari may still be starting, before it listens: it is asked
// again for a while.
void App::PassOnStartRequest() {
    if (!startRequest) return;
    std::string error;
    SendResult result = SendToRunningSonari(*startRequest, error);
    for (int attempt = 1; attempt < 100 && result == SendResult::NoneRunning; ++attempt) {
        wxMilliSleep(100);
        result = SendToRunningSonari(*startRequest, error);
    }
    if (result == SendResult::Delivered) return;
    Core::LogWarning("the running Sonari did not take the request" + (error.empty() ? "" : ": " + error));
    failedStartStatus = 1;
}

int App::OnExit() {
    remoteControl_.reset();
    exitRetry_.reset();
    StopWatchingTerminationRequests();
    application_.reset();
    instanceLock_.reset();
    return wxApp::OnExit();
}

wxLayoutDirection App::GetLayoutDirection() const { return DefaultLayoutDirection(*this); }
