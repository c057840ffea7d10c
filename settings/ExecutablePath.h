// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// The full path of the running executable. Throws std::filesystem::filesystem_error
// (or std::system_error) when the system cannot tell.
std::filesystem::path GetExecutablePath();
