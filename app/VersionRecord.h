// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// True when this version runs for the first time for the user: the stored
// version record is missing, unreadable or different. The record is then
// updated, so the next start answers false. When the record cannot be kept,
// every start counts as new.
bool IsNewVersionInstalled();

// Where the record is kept on platforms that store it in a file.
bool IsNewVersionInstalled(const std::filesystem::path& recordFile);
