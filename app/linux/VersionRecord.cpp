// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/VersionRecord.h"

#include "settings/ConfigFile.h"

// The record is a small text file beside the configuration.
bool IsNewVersionInstalled() { return IsNewVersionInstalled(ConfigFile().GetDirectory() / "version"); }
