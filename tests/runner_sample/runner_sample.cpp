// Tests of every way that a test can end, for the tests of the shared main. Never run for itself.

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Sample, Passes) {}

TEST(Sample, Skips) { GTEST_SKIP() << "not here"; }

// Disabled for good, and so by design: the runner must count it and leave it unrun unless asked.
TEST(Sample, DISABLED_IsOff) { FAIL() << "a disabled test ran"; }

TEST(Sample, LeavesEarly) { std::exit(EXIT_SUCCESS); }

TEST(Sample, Fails) { FAIL() << "as it should"; }
