// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testing/ChildProcess.h"

// A sound server of our own, started again after the session's one was told
// to exit; the test stops it by its PID when the returned process goes.
ChildProcess RestartedServer();
