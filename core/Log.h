// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ErrorString.h"

#include <string_view>

namespace Core {

class Error;

// The program's log is standard error, one line per event:
//   sonari: error: what failed: Outer::Error: Inner::Error: the system's message
// The details text of a failure (the error dialog's) follows only in verbose mode.
void SetVerboseLog(bool verbose) noexcept;
bool IsVerboseLog() noexcept;

// For failures that have no user to tell, such as a handler that let an error escape.
void LogError(std::string_view message, const ErrorString& details = {}) noexcept;
// As above, naming the chain of `error` on the line.
void LogError(std::string_view message, const Error& error) noexcept;
// Inside any handler: as above, for the exception being handled.
void LogCurrentException(std::string_view message) noexcept;
void LogWarning(std::string_view message) noexcept;

}  // namespace Core
