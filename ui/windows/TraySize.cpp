// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TraySize.h"

// The notification area takes small icons of the system's size; the toolkit picks it.
struct TraySize::Impl {};

TraySize::TraySize(Handler) {}
TraySize::~TraySize() = default;
int TraySize::Pixels() const { return Default; }
int TraySize::Scale() const { return 1; }
void TraySize::Attach() noexcept {}
