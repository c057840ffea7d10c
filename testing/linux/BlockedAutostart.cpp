// SPDX-License-Identifier: GPL-3.0-or-later
#include "testing/BlockedAutostart.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

// An autostart "folder" that is a file cannot take the entry.
namespace {

std::filesystem::path AutostartFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    return std::filesystem::path(config ? config : "") / "autostart";
}

}  // namespace

const char* BlockedAutostart::Impossibility() { return nullptr; }

BlockedAutostart::BlockedAutostart() {
    std::filesystem::remove_all(AutostartFolder());
    std::ofstream(AutostartFolder()) << "not a folder";
}

BlockedAutostart::~BlockedAutostart() {
    std::error_code ignored;
    std::filesystem::remove(AutostartFolder(), ignored);
}
