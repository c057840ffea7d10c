// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/ConfigFile.h"

#include "settings/ConfigArchive.h"
#include "settings/ExecutablePath.h"
#include "settings/RegularFile.h"
#include "settings/ReplaceFile.h"
#include "settings/UserFolders.h"

#include <sstream>
#include <system_error>

namespace {

// Ties one folder and the file in it to loading and saving a Config. The constructors set both
// paths or leave both empty; with empty paths Load returns the defaults and Save throws. Load
// passes the file's text from ReadRegularFile to ReadConfigArchive, and Save hands
// WriteConfigArchive's text to ReplaceTextFile.
constexpr const char* FileName = "config.xml";
// Ours are a few kilobytes; anything far larger is not a configuration we wrote.
constexpr std::size_t MaxConfigFileSize = 1024 * 1024;

// The application's name is the executable's file name without extension.
std::filesystem::path DefaultDirectory() noexcept {
    try {
        return GetUserConfigFolder() / GetExecutablePath().stem();
    } catch (...) {
        return {};
    }
}

}  // namespace

ConfigFile::ConfigFile() noexcept : ConfigFile(DefaultDirectory()) {}

ConfigFile::ConfigFile(std::filesystem::path directory) noexcept {
    try {
        if (directory.empty()) return;
        path_ = directory / FileName;
        // Comes after path_ is built, because the move leaves `directory` with unspecified
        // contents.
        directory_ = std::move(directory);
    } catch (...) {
        directory_.clear();
        path_.clear();
    }
}

Config ConfigFile::Load() const {
    Config config;
    try {
        std::error_code error;
        // With the error code, a folder that cannot be examined counts as absent instead of
        // throwing.
        if (path_.empty() || !std::filesystem::is_directory(directory_, error)) return config;
        RemoveLeftoverTemporaries(path_);
        const std::optional<std::string> text = ReadRegularFile(path_, MaxConfigFileSize);
        if (!text) return config;
        std::istringstream in(*text);
        ReadConfigArchive(in, config);
    } catch (...) {
        // Whatever was read before the failure stays.
    }
    return config;
}

void ConfigFile::Save(const Config& config) const {
    Core::WrapFailures<SaveError>(
        [&] {
            if (path_.empty()) throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
            // Has to come first, since ReplaceTextFile puts its temporary file in this folder; a
            // folder that already exists is no error.
            std::filesystem::create_directories(directory_);
            ReplaceTextFile(path_, WriteConfigArchive(config));
        },
        [&](SaveError& error) { error.path = path_; });
}
