// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// The per-user folder for settings: $XDG_CONFIG_HOME (default ~/.config) on
// Linux, the roaming application data folder on Windows. Throws
// std::runtime_error when the user has none.
std::filesystem::path GetUserConfigFolder();
