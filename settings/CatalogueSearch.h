// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The files tried, in order, for the catalogue `fileName` (e.g. "German.mo")
// of a language with the canonical name `canonicalName` (e.g. "de_DE"): for
// the canonical name and then its part before "_", in every prefix in order,
// prefix/name/LC_MESSAGES, the prefix itself and prefix/name, followed by the
// system's message folder for that name when `systemFolders` is set.
std::vector<std::filesystem::path> GetCatalogueCandidates(const std::string& fileName, const std::string& canonicalName,
                                                          const std::vector<std::filesystem::path>& prefixes,
                                                          bool systemFolders);

// The name an installed package gives every language's catalogue, in the
// system's layout <prefix>/<language>/LC_MESSAGES/sonari.mo.
inline constexpr const char* InstalledCatalogueName = "sonari.mo";

// The installed catalogues tried after GetCatalogueCandidates' files: for the
// canonical name and then its part before "_", in every prefix in order,
// prefix/name/LC_MESSAGES/sonari.mo.
std::vector<std::filesystem::path> GetInstalledCatalogueCandidates(const std::string& canonicalName,
                                                                   const std::vector<std::filesystem::path>& prefixes);
