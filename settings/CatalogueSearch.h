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
