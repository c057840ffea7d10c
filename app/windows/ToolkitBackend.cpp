// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ToolkitBackend.h"

// Windows has one display backend.
void ChooseToolkitBackend() noexcept {}
