/*
 * Checks that fatal prints "Fatal error: " followed by its message and then kills the process.
 */
#include "foundation/Fatal.h"

#include <gtest/gtest.h>

TEST(FatalDeathTest, PrintsTheMessageAndAborts) {
    // The threadsafe style re-runs the test binary for each death check instead of forking the
    // current process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(Common::fatal("index out of bounds"), "Fatal error: index out of bounds");
    EXPECT_DEATH(Common::fatal("No matching rule for content: \"\n\n\""),
                 "No matching rule for content");
}
