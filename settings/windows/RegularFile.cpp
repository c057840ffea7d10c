// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RegularFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

// Reads a whole file into memory, but only a regular file of at most maxSize bytes; otherwise the
// result is nullopt.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxSize) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > maxSize) return std::nullopt;
    // Binary mode keeps CR LF pairs as they are stored.
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
