// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace {

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    throw std::runtime_error("the user has no home folder");
}

}  // namespace

// A relative $XDG_CONFIG_HOME is invalid and ignored, as the base directory rules require.
std::filesystem::path GetUserConfigFolder() {
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/') return config;
    return HomeFolder() / ".config";
}
