// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Error.h"
#include "core/ErrorInfo.h"
#include "core/Log.h"

#include <boost/system/error_code.hpp>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

class Mixer {
public:
    SONARI_ERROR(Mixer, OpenError, Core::RuntimeError);
};

// Returns what the given function writes to stderr. Captures cannot be nested, so the function
// must not start one itself.
std::string Captured(const std::function<void()>& log) {
    testing::internal::CaptureStderr();
    log();
    return testing::internal::GetCapturedStderr();
}

// An error with a system error as its cause. The attached signal name belongs to the details, so
// it must not show up in the one-line form.
Mixer::OpenError FailedOpen() {
    Mixer::OpenError error;
    error << SignalNameInfo("Pressed");
    Core::SetCause(error, Core::SystemError(ENOENT, boost::system::generic_category()));
    return error;
}

// One line per event: what failed, the error names outermost first, the system's message.
TEST(LogTest, AFailureIsOneLineWithItsChainAndNoDiagnosticDump) {
    // The setting is shared by the whole program, so it is set here rather than taken as some
    // earlier test left it.
    Core::SetVerboseLog(false);
    const struct {
        // A function rather than a finished text, because LogCurrentException has to be called
        // while the exception is being handled.
        std::function<void()> log;
        std::string line;
    } cases[] = {
        {[] { Core::LogError("opening the mixer failed", FailedOpen()); },
         "sonari: error: opening the mixer failed: Mixer::OpenError: No such file or directory\n"},
        {[] {
             try {
                 // The newline in the message must come out as a space, or the event would take
                 // two lines.
                 throw std::runtime_error("two\nlines");
             } catch (...) {
                 Core::LogCurrentException("a handler failed");
             }
         },
         "sonari: error: a handler failed: two lines\n"},
        {[] {
             try {
                 throw 7;
             } catch (...) {
                 Core::LogCurrentException("a handler failed");
             }
         },
         "sonari: error: a handler failed: Core::UnknownError\n"},
        {[] { Core::LogError("plain", Core::ErrorString("details only in verbose mode\n")); }, "sonari: error: plain\n"},
        {[] { Core::LogWarning("no tray"); }, "sonari: warning: no tray\n"},
    };
    // The whole output is compared, so an additional line or a details dump fails the case.
    for (const auto& c : cases) EXPECT_EQ(c.line, Captured(c.log));
}

TEST(LogTest, VerboseAddsTheDetailsTextAfterTheLine) {
    Core::SetVerboseLog(true);
    const Mixer::OpenError error = FailedOpen();
    const std::string log = Captured([&] { Core::LogError("opening the mixer failed", error); });
    // Switched back before the check, so the tests that follow log without details.
    Core::SetVerboseLog(false);
    const std::string line = "sonari: error: opening the mixer failed: Mixer::OpenError: No such file or directory\n";
    // The details are built again from the same error, so this relies on GetDetails giving the
    // same text each time.
    EXPECT_EQ(line + std::string(Core::GetDetails(error).View()), log);
}

}  // namespace
