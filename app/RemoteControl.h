// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/RemoteRequest.h"

#include <functional>
#include <memory>
#include <string>

// The running Sonari's ear for requests from other starts of the program and
// from other programs of the same user's session: on Linux the freedesktop
// application interface on the session bus (org.sonari.Sonari), on Windows a
// message to a hidden window of its own. Requests are handed over on the GUI
// thread, after the sender has been answered. Listening that cannot be set
// up is logged; Sonari runs on without it.
class RemoteControl {
public:
    using Handler = std::function<void(const RemoteRequest& request)>;

    explicit RemoteControl(Handler handler);
    ~RemoteControl();
    RemoteControl(const RemoteControl&) = delete;
    RemoteControl& operator=(const RemoteControl&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

enum class SendResult { Delivered, NoneRunning, Failed };

// Hands the request to the Sonari running in this user's session. Failed
// comes with the reason in `error`.
SendResult SendToRunningSonari(const RemoteRequest& request, std::string& error);
