// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ExecutablePath.h"

// Resolves the running program's own path, throwing when that fails.
std::filesystem::path GetExecutablePath() { return std::filesystem::read_symlink("/proc/self/exe"); }
