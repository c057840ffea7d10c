// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/DoubleClickFilter.h"

// Whether a left-button press reported by the task-bar icon is a new press.
// wxMSW reports a double click's second press as a double click of its own;
// wxGTK reports it as another press, which is not passed on.
class TrayLeftPress {
public:
    bool IsNewPress();

private:
    DoubleClickFilter filter_;
};
