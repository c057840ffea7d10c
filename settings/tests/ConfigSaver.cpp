// SPDX-License-Identifier: GPL-3.0-or-later
// Saves and loads the configuration as the program does, for the fault and
// soak runs (tests/soak): killed in the middle of saves, or saving onto a
// full disk or into a read-only folder.
//
//   sonari-config-saver save FOLDER old|new   one save; a failure is told on stderr, status 1
//   sonari-config-saver loop FOLDER           saves new and old in turn until killed
//   sonari-config-saver load FOLDER           prints which configuration loads: old, new or defaults
#include "core/Log.h"
#include "settings/ConfigFile.h"
#include "settings/tests/ConfigValues.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

Config Old() { return Config(); }
Config New() { return CustomConfig(); }

bool Save(const ConfigFile& file, const Config& config) {
    try {
        file.Save(config);
        return true;
    } catch (const ConfigFile::SaveError& error) {
        const std::string path = error.path.string();
        Core::LogError("Can't save settings to \"" + path + "\".", error);
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: sonari-config-saver save|loop|load FOLDER [old|new]\n", stderr);
        return 2;
    }
    const std::string action = argv[1];
    const ConfigFile file{std::filesystem::path(argv[2])};
    if (action == "save" && argc == 4) return Save(file, std::strcmp(argv[3], "new") == 0 ? New() : Old()) ? 0 : 1;
    if (action == "loop") {
        for (unsigned i = 0;; ++i) Save(file, i % 2 ? Old() : New());
    }
    if (action == "load") {
        const Config config = file.Load();
        std::puts(config == New() ? "new" : config == Old() ? "old" : "other");
        return 0;
    }
    return 2;
}
