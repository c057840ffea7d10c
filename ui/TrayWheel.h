// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

// Wheel turns over the tray icon, which the toolkit's tray icon does not
// report. Where the platform's tray gives no wheel events it stays silent.
class TrayWheel {
public:
    using Handler = std::function<void(bool up)>;

    explicit TrayWheel(Handler onTurn);
    ~TrayWheel();
    TrayWheel(const TrayWheel&) = delete;
    TrayWheel& operator=(const TrayWheel&) = delete;

    // Listens to the icon's window as it is now; called whenever the icon
    // was installed or its picture changed, since a tray that restarted
    // gets a new window. Never fails.
    void Attach() noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
