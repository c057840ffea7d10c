// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"
#include "settings/Config.h"

#include <filesystem>

// Where the configuration lives and how it is read and written:
// "config.xml" in a folder named after the executable inside the user's
// settings folder. Loading never fails: a missing or damaged file gives
// defaults. A failed save leaves the previous file as it was and says so.
class ConfigFile {
public:
    // Carries the file it could not write, for the user to be told where.
    class SaveError : public Core::ErrorImpl<SaveError, Core::RuntimeError> {
    public:
        SaveError() noexcept { text = "ConfigFile::SaveError"; }
        std::filesystem::path path;
    };

    // The user's folder; directory and path stay empty if it cannot be determined.
    ConfigFile() noexcept;
    // A file "config.xml" in `directory`.
    explicit ConfigFile(std::filesystem::path directory) noexcept;

    const std::filesystem::path& GetDirectory() const noexcept { return directory_; }
    const std::filesystem::path& GetPath() const noexcept { return path_; }

    // The defaults, overwritten by what could be read from the file.
    Config Load() const;
    // Replaces the file with the whole configuration, creating the folder if
    // needed. Throws SaveError, with the system's failure as its cause.
    void Save(const Config& config) const;

private:
    std::filesystem::path directory_;
    std::filesystem::path path_;
};
