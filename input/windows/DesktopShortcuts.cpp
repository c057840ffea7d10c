// SPDX-License-Identifier: GPL-3.0-or-later
#include "input/DesktopShortcuts.h"

// Windows' registered hot keys are global in every session: nothing to ask of the desktop.
struct DesktopShortcuts::Impl {};

DesktopShortcuts::DesktopShortcuts(PressedHandler, UnboundHandler) {}

DesktopShortcuts::~DesktopShortcuts() = default;

void DesktopShortcuts::Bind(const std::array<KeySequence, HotKeyCount>&) {}

bool DesktopShortcuts::IsInUse() const noexcept { return false; }

bool DesktopShortcuts::AnyInUse() noexcept { return false; }

DesktopShortcuts::Triggers DesktopShortcuts::BoundTriggers() { return {}; }
