// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Log.h"

#include "core/Error.h"

#include <atomic>
#include <cstdio>
#include <string>

namespace Core {

namespace {

// Writes the program's events to standard error. The public functions reduce an error or the
// exception being handled to a message, a chain and a details text, and pass them to Write, which
// prints one line and, in verbose mode, the details. The flag is atomic because it can be read
// while another thread sets it.
std::atomic<bool> verboseLog{false};

// A line break inside a part would split the event over lines.
void AppendOneLine(std::string& line, std::string_view part) {
    // A part "failed\r\n" ends up as "failed": each break becomes a space, and trailing spaces go.
    for (char c : part) line += (c == '\n' || c == '\r') ? ' ' : c;
    while (!line.empty() && line.back() == ' ') line.pop_back();
}

void Write(const char* level, std::string_view message, std::string_view chain, const ErrorString& details) noexcept {
    try {
        std::string line = "sonari: ";
        line += level;
        line += ": ";
        AppendOneLine(line, message);
        if (!chain.empty()) {
            line += ": ";
            AppendOneLine(line, chain);
        }
        line += '\n';
        std::fputs(line.c_str(), stderr);
    } catch (...) {
        // Only building the string can throw, so nothing has been printed yet; this needs no
        // string and leaves the chain out.
        std::fprintf(stderr, "sonari: %s: %.*s\n", level, static_cast<int>(message.size()), message.data());
    }
    if (verboseLog && !details.IsNull()) std::fputs(details.c_str(), stderr);
    std::fflush(stderr);
}

}  // namespace

void SetVerboseLog(bool verbose) noexcept { verboseLog = verbose; }

bool IsVerboseLog() noexcept { return verboseLog; }

void LogError(std::string_view message, const ErrorString& details) noexcept { Write("error", message, {}, details); }

void LogError(std::string_view message, const Error& error) noexcept {
    // The temporary from GetChain lives until Write returns, which keeps its View valid.
    Write("error", message, GetChain(error).View(), verboseLog ? GetDetails(error) : ErrorString());
}

void LogCurrentException(std::string_view message) noexcept {
    RuntimeError holder;
    SetCauseFromCurrentException(holder);
    if (holder.cause) {
        LogError(message, *holder.cause);
    } else {
        LogError(message);
    }
}

void LogWarning(std::string_view message) noexcept { Write("warning", message, {}, {}); }

}  // namespace Core
