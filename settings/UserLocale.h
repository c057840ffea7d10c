// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The user's locale for messages as a POSIX name ("de_DE.UTF-8"); "" if unset.
std::string GetUserLocaleName();
