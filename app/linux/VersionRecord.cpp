#include "app/VersionRecord.h"

#include <wx/stdpaths.h>

#include <cstdlib>

namespace {

// $XDG_CONFIG_HOME (by default ~/.config), in the folder named after the executable.
std::filesystem::path ConfigFolder() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') {
        base = xdg;
    } else if (const char* home = std::getenv("HOME")) {
        base = std::filesystem::path(home) / ".config";
    }
    const std::filesystem::path executable(wxStandardPaths::Get().GetExecutablePath().utf8_string());
    return base / executable.stem();
}

}  // namespace

// The record is a small text file beside the configuration.
bool IsNewVersionInstalled() { return IsNewVersionInstalled(ConfigFolder() / "version"); }
