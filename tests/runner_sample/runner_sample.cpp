// Tests of every way that a test can end, for the tests of the shared main. Never run for itself.

#include <gtest/gtest.h>

#include <cstdlib>

TEST(Sample, Passes) {}

TEST(Sample, Skips) { GTEST_SKIP() << "not here"; }

TEST(Sample, DISABLED_IsOff) { FAIL() << "a disabled test ran"; }

TEST(Sample, LeavesEarly) { std::exit(EXIT_SUCCESS); }

TEST(Sample, Fails) { FAIL() << "as it should"; }
