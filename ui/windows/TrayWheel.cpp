// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TrayWheel.h"

// The notification area sends no wheel messages for its icons.
struct TrayWheel::Impl {};

TrayWheel::TrayWheel(Handler) : impl_(std::make_unique<Impl>()) {}
TrayWheel::~TrayWheel() = default;
void TrayWheel::Attach() noexcept {}
