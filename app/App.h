// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <wx/app.h>
#include <wx/timer.h>

#include "app/RemoteRequest.h"

#include <functional>
#include <memory>
#include <optional>

class Application;
class InstanceLock;
class RemoteControl;

// The toolkit's application object: keeps a single instance per user, builds
// the central Application, reports a failed start and tears down at exit.
class App : public wxApp {
public:
    using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

    // The factory builds the central object; tests hand in one that fails.
    explicit App(ApplicationFactory createApplication = nullptr);
    ~App() override;

    bool OnInit() override;
    int OnExit() override;
    wxLayoutDirection GetLayoutDirection() const override;

    // The exit status after OnInit declined to run: 0 for a second instance.
    static int FailedStartStatus() { return failedStartStatus; }
    // What the command line asked for: done once Sonari runs, or handed to
    // the Sonari that is starting meanwhile. Set before the toolkit starts.
    static void SetStartRequest(const RemoteRequest& request) { startRequest = request; }

private:
    // SIGTERM and the like: close what is open and leave through the same
    // path as the menu's Exit, from wherever the program is.
    void RequestExit();
    void LeaveModalLoops();
    void Perform(const RemoteRequest& request);
    // Another Sonari holds the lock: hands it the start request, if any.
    void PassOnStartRequest();

    static int failedStartStatus;
    static std::optional<RemoteRequest> startRequest;
    bool exitRequested_ = false;

    ApplicationFactory createApplication_;
    std::unique_ptr<InstanceLock> instanceLock_;
    std::unique_ptr<wxTimer> exitRetry_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<RemoteControl> remoteControl_;
};
