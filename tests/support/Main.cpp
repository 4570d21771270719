// The main function of every test program.

#include <cstdlib>

#include <gtest/gtest.h>

/// Runs the tests. When all of them that ran were skipped and none failed, the program ends with
/// the status that VY_SKIPPED_STATUS names, if it names one, by which CTest reports it as skipped
/// (tests/CMakeLists.txt); otherwise, and when run by hand, with that of the tests.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    const testing::UnitTest& tests = *testing::UnitTest::GetInstance();
    const char* skipped = std::getenv("VY_SKIPPED_STATUS");
    if (status == 0 && tests.successful_test_count() == 0 && tests.skipped_test_count() > 0 &&
        skipped && *skipped) {
        return std::atoi(skipped);
    }
    return status;
}
