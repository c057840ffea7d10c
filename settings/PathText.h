// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

// Wide strings hold paths as UTF-16/UTF-32 text; on Linux the file system
// takes UTF-8 bytes. These conversions never depend on the C locale.
std::filesystem::path PathFromWide(const std::wstring& text);
std::wstring WideFromPath(const std::filesystem::path& path);
