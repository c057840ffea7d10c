// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Error.h"

#include <wx/string.h>

#include <filesystem>

// Registers a program to start when the user logs on. On Linux that is a
// desktop entry "<name>.desktop" in the user's autostart folder; on Windows
// a value under the current user's Run key. Lives for one operation.
class AutorunManager {
public:
    SONARI_ERROR(AutorunManager, Error, Core::RuntimeError);
    SONARI_ERROR(AutorunManager, CreateError, Error);
    SONARI_ERROR(AutorunManager, AddError, Error);

    // Throws CreateError when the place for the registration cannot be found or opened.
    AutorunManager();
    ~AutorunManager();
    AutorunManager(const AutorunManager&) = delete;
    AutorunManager& operator=(const AutorunManager&) = delete;

    // Starts `command` (the executable's full path, no arguments) at logon
    // under `name`, replacing an earlier registration of that name.
    // Throws AddError with AppNameInfo and CommandInfo.
    void Add(const wxString& name, const wxString& command);
    // Removes the registration; one that does not exist, or a failure, is ignored.
    void Remove(const wxString& name) noexcept;

private:
    std::filesystem::path folder_;  // the autostart folder (Linux)
};
