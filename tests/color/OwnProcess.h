#pragma once

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace vytest {

/// Ends a process started for one test, having written its failures where the test that
/// started it shows them.
[[noreturn]] inline void exitWithFailures() {
    const testing::TestResult& result =
        *testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int i = 0; i < result.total_part_count(); ++i) {
        const testing::TestPartResult& part = result.GetTestPartResult(i);
        std::fprintf(stderr, "%s:%d: %s\n", part.file_name() ? part.file_name() : "",
                     part.line_number(), part.message());
    }
    std::_Exit(result.Failed() ? 1 : 0);
}

/// Runs `body` in a process of its own, started afresh, so that the colour names it adds reach no
/// other test: the table of names lives as long as the process and forgets none. The test fails
/// when an expectation in the body does.
template <class Body>
void inOwnProcess(Body body) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            body();
            exitWithFailures();
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace vytest
