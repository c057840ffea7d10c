// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string_view>

// Writes `text` as the new contents of `path` in one step: the text goes to a
// temporary file in the same folder, is flushed to the disk and then renamed
// over `path`. A failure or a crash at any point leaves either the old file
// or the new one, never a partial file. Lines end the platform's text-file way.
// Throws std::system_error; the temporary file is removed on failure.
void ReplaceTextFile(const std::filesystem::path& path, std::string_view text);

// Removes the temporary files that replacements of `path` left behind when
// their process was killed mid-way: only files named as ours, only those of
// processes that no longer run. Never fails.
void RemoveLeftoverTemporaries(const std::filesystem::path& path) noexcept;
