#include "app/App.h"

#include "app/Application.h"
#include "app/ProductInfo.h"
#include "app/TerminationRequests.h"
#include "core/Log.h"
#include "ui/ErrorDialog.h"

#include <wx/evtloop.h>
#include <wx/snglinst.h>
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

App::App(ApplicationFactory createApplication)
    : createApplication_(createApplication ? std::move(createApplication)
                                           : [] { return std::make_unique<Application>(); }) {}

App::~App() {
    // The toolkit skips OnExit after a failed OnInit.
    application_.reset();
    instanceChecker_.reset();
}

bool App::OnInit() {
    // The installer's "SonariMutex" has no counterpart off Windows: packages
    // are not installed over a running program there.
    if (!wxApp::OnInit()) return false;
    try {
        instanceChecker_ = std::make_unique<wxSingleInstanceChecker>(InstanceLockName());
        if (instanceChecker_->IsAnotherRunning()) {
            failedStartStatus = 0;  // a second start is not a failure
            return false;
        }
        // Watched from here on, so that a request during a start-up dialog is not lost.
        WatchTerminationRequests([this] { RequestExit(); });
        application_ = createApplication_();
        if (!exitRequested_) return true;
        application_.reset();
        failedStartStatus = 0;  // asked to end while starting: a clean end
        return false;
    } catch (const Application::CreateError& error) {
        const Core::ErrorString details = Core::GetDetails(error);
        Core::LogError(CantRunMessage, details);  // for whoever started it from a terminal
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
    ExitMainLoop();
    // While starting, a dialog's modal loop may be the one that runs.
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive(); loop && loop != m_mainLoop) loop->Exit();
}

int App::OnExit() {
    StopWatchingTerminationRequests();
    application_.reset();
    instanceChecker_.reset();
    return wxApp::OnExit();
}
