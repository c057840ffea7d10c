// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

// The size, in pixels, at which the desktop's tray shows the toolkit's icon,
// which the toolkit does not tell. Where the platform's tray has one size
// for the screen's resolution it reports nothing.
class TraySize {
public:
    using Handler = std::function<void(int pixels)>;

    static constexpr int Default = 16;

    explicit TraySize(Handler changed);
    ~TraySize();
    TraySize(const TraySize&) = delete;
    TraySize& operator=(const TraySize&) = delete;

    // The size last seen, in device pixels; Default until the tray has placed the icon.
    int Pixels() const;
    // Device pixels per toolkit pixel: 2 on a doubled screen, 1.5 at 144 DPI.
    double Scale() const;
    // Follows the icon's window as it is now; called whenever the icon was
    // installed, since a tray that restarted gets a new window. Never fails.
    void Attach() noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
