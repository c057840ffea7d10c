// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The test server's classes in the prefix's machine-wide classes, where
// Wine's own device enumerator is registered: Wine 8 reads class
// registrations from there alone and ignores the user's
// (HKCU\Software\Classes). What was registered before is kept aside and
// put back on removal; installing twice keeps the first record.
// They return an error text, empty on success.
std::wstring InstallServer(const std::wstring& serverPath);
std::wstring RemoveServer();
