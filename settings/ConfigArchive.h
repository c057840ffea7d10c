// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Config.h"

#include <istream>
#include <string>

// The configuration as a Boost.Serialization XML archive. Lines end with "\n".
std::string WriteConfigArchive(const Config& config);

// Reads an archive into `config`, never throwing. Values are taken over in
// groups; a failure anywhere keeps the groups read before it and leaves the
// rest of `config` as it was.
void ReadConfigArchive(std::istream& in, Config& config) noexcept;
