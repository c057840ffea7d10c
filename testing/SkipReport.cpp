// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test program: makes skips visible to CTest and to the
// summary that `make test` prints.
//
// Each skipped test is appended, with its reason, to the file named by
// SONARI_SKIP_LOG (one line each; several programs append side by side). A
// program whose every test was skipped says so on its last line, which CTest
// takes as the program's skip (SKIP_REGULAR_EXPRESSION in sonari_test).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The reason GTEST_SKIP() gave, on one line.
std::string SkipReason(const testing::TestResult& result) {
    std::string reason;
    for (int i = 0; i < result.total_part_count(); ++i) {
        const auto& part = result.GetTestPartResult(i);
        if (part.type() == testing::TestPartResult::kSkip && part.message()) reason += part.message();
    }
    // The test's own words, without the scoped traces the framework appends.
    if (const auto trace = reason.find("\nGoogle Test trace:"); trace != std::string::npos) reason.erase(trace);
    for (char& c : reason)
        if (c == '\n' || c == '\r') c = ' ';
    while (!reason.empty() && reason.back() == ' ') reason.pop_back();
    return reason.empty() ? "no reason given" : reason;
}

class SkipReporter : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override {
        if (!test.result()->Skipped()) return;
        const char* log = std::getenv("SONARI_SKIP_LOG");
        if (!log || !*log) return;
        const std::string line = std::string(test.test_suite_name()) + "." + test.name() + ": " +
                                 SkipReason(*test.result()) + "\n";
        if (std::FILE* file = std::fopen(log, "a")) {
            std::fwrite(line.data(), 1, line.size(), file);  // one write, so side-by-side programs do not interleave
            std::fclose(file);
        }
    }

    void OnTestProgramEnd(const testing::UnitTest& unit) override {
        if (unit.skipped_test_count() > 0 && unit.successful_test_count() == 0 && unit.failed_test_count() == 0)
            std::printf("sonari-test: every test of this program was skipped\n");
    }
};

const bool registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new SkipReporter);
    return true;
}();

}  // namespace
