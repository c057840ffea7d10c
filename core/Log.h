#pragma once

#include "core/ErrorString.h"

#include <string_view>

namespace Core {

// Writes a line to the program's log (standard error) for failures that have
// no user to tell, such as a handler that let an error escape.
void LogError(std::string_view message, const ErrorString& details = {}) noexcept;
void LogWarning(std::string_view message) noexcept;

}  // namespace Core
