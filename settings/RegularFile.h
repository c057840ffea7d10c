// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The contents of `path` if it is a regular file of at most `maxSize` bytes;
// nothing for a missing file, a folder, a FIFO, a device, a socket or a file
// too large, so that reading our own files can neither block nor flood us.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxSize);
