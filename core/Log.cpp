#include "core/Log.h"

#include <cstdio>

namespace Core {

namespace {

void Write(const char* level, std::string_view message, const ErrorString& details) noexcept {
    std::fprintf(stderr, "sonari: %s: %.*s\n", level, static_cast<int>(message.size()), message.data());
    if (!details.IsNull()) std::fprintf(stderr, "%s", details.c_str());
    std::fflush(stderr);
}

}  // namespace

void LogError(std::string_view message, const ErrorString& details) noexcept { Write("error", message, details); }

void LogWarning(std::string_view message) noexcept { Write("warning", message, {}); }

}  // namespace Core
