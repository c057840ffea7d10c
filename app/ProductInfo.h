// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Names the program and its version for the code that displays or records them.
inline constexpr const char* ProductName = "Sonari";
inline constexpr const char* InstanceLockPrefix = "Sonari_";

inline constexpr unsigned VersionMajor = 1;
inline constexpr unsigned VersionMinor = 7;
// Not part of VersionRecord: 1.7 gives 65543 whatever the build.
inline constexpr unsigned VersionBuild = 1;
// The installed-version record: major × 65536 + minor.
inline constexpr std::uint32_t VersionRecord = VersionMajor * 65536 + VersionMinor;
