// The main of every test program.
//
// The game keeps what lives for the process in plain statics and has no reset code, so a test is
// sound only in a fresh process, as CTest runs it. When more than one test would run, the program
// therefore runs itself again for each, one after the other, and sums them up as Google Test does.
// A listing, a single test, and a run that writes a report (--gtest_output) stay in this process.

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/codec/json.h"
#include "platform/core/files.h"
#include "platform/device/temp_folder.h"

namespace {

// In the environment of a program that runs a single test for the one that started it.
constexpr const char* aloneVariable = "QUORVEL_TEST_ALONE";
// How that program ends when its test has failed and Google Test has said so. Any other failure
// means that it died before it could.
constexpr int reportedFailure = 3;

/// Passes on only what concerns the test itself, so that the output of the programs reads as one.
class TestOnlyPrinter : public testing::EmptyTestEventListener {
 public:
  explicit TestOnlyPrinter(testing::TestEventListener* printer) : printer(printer) {}

  void OnTestStart(const testing::TestInfo& test) override { printer->OnTestStart(test); }
  void OnTestPartResult(const testing::TestPartResult& result) override {
    printer->OnTestPartResult(result);
  }
  void OnTestEnd(const testing::TestInfo& test) override { printer->OnTestEnd(test); }

 private:
  std::unique_ptr<testing::TestEventListener> printer;
};

int RunAloneHere() {
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  listeners.Append(new TestOnlyPrinter(listeners.Release(listeners.default_result_printer())));
  if (RUN_ALL_TESTS() == 0) return EXIT_SUCCESS;
  if (testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
    fmt::print(stderr, "No test is named {}\n", GTEST_FLAG_GET(filter));
    return EXIT_FAILURE;
  }
  return reportedFailure;
}

/// Runs this program again and gives its status, as `waitpid` does.
int RunAgain(const std::vector<std::string>& arguments, bool quiet = false) {
  std::vector<char*> words;
  for (const std::string& argument : arguments) words.push_back(const_cast<char*>(argument.data()));
  words.push_back(nullptr);
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    if (quiet) dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
    execv("/proc/self/exe", words.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

bool Succeeded(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS; }

struct Selection {
  std::vector<std::string> tests;
  int suites = 0;
};

/// The tests that these arguments select, as Google Test lists them. None if it would not list
/// them, as when it is asked for help.
Selection ListSelected(std::vector<std::string> arguments) {
  const TempFolder folder;
  const std::filesystem::path list = folder.Path() / "tests.json";
  arguments.emplace_back("--gtest_list_tests");
  arguments.push_back("--gtest_output=json:" + list.string());
  Selection selection;
  if (!Succeeded(RunAgain(arguments, true)) || !exists(list)) return selection;
  const Json listed = Json::Parse(ReadFile(list));
  for (const Json& suite : listed.At("testsuites").AsArray()) {
    const Json::Array& tests = suite.At("testsuite").AsArray();
    selection.suites += tests.empty() ? 0 : 1;
    for (const Json& test : tests) {
      selection.tests.push_back(suite.At("name").AsString() + "." + test.At("name").AsString());
    }
  }
  return selection;
}

/// Runs one test in a program of its own, and tells whether it passed. A program that dies cannot
/// say how its test ended, so that is said here.
bool PassesAlone(std::vector<std::string> arguments, const std::string& test) {
  arguments.push_back("--gtest_filter=" + test);
  arguments.emplace_back("--gtest_repeat=1");
  const int status = RunAgain(arguments);
  if (Succeeded(status)) return true;
  if (WIFSIGNALED(status)) {
    fmt::print("[  FAILED  ] {}, killed by signal {} ({})\n", test, WTERMSIG(status),
               strsignal(WTERMSIG(status)));
  } else if (WEXITSTATUS(status) != reportedFailure) {
    fmt::print("[  FAILED  ] {}, which ended with exit code {}\n", test, WEXITSTATUS(status));
  }
  return false;
}

std::string Count(std::size_t count, const char* noun) {
  return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

int RunEachAlone(const std::vector<std::string>& arguments, Selection selection) {
  const auto started = std::chrono::steady_clock::now();
  setenv(aloneVariable, "1", 1);
  // The list is already this shard's, and each program must run the test that it is given.
  unsetenv("GTEST_TOTAL_SHARDS");
  unsetenv("GTEST_SHARD_INDEX");

  const int repeat = GTEST_FLAG_GET(repeat);
  const std::uint32_t seed = GTEST_FLAG_GET(random_seed) != 0 ? GTEST_FLAG_GET(random_seed)
                                                              : std::random_device()() % 100000;
  std::mt19937 shuffler(seed);
  std::size_t ran = 0;
  std::vector<std::string> failed;
  const auto stopping = [&] { return GTEST_FLAG_GET(fail_fast) && !failed.empty(); };
  for (int round = 1; (repeat < 0 || round <= repeat) && !stopping(); ++round) {
    if (repeat != 1) fmt::print("\nRepeating all tests (iteration {}) . . .\n\n", round);
    if (GTEST_FLAG_GET(filter) != "*") {
      fmt::print("Note: Google Test filter = {}\n", GTEST_FLAG_GET(filter));
    }
    if (GTEST_FLAG_GET(shuffle)) {
      fmt::print("Note: Randomizing tests' orders with a seed of {} .\n", seed);
      std::ranges::shuffle(selection.tests, shuffler);
    }
    fmt::print("[==========] Running {} from {}, each in a process of its own.\n",
               Count(selection.tests.size(), "test"), Count(selection.suites, "test suite"));
    for (const std::string& test : selection.tests) {
      if (stopping()) break;
      ++ran;
      if (!PassesAlone(arguments, test)) failed.push_back(test);
    }
  }

  const auto took = std::chrono::steady_clock::now() - started;
  fmt::print("[==========] {} ran.", Count(ran, "test"));
  if (GTEST_FLAG_GET(print_time)) {
    fmt::print(" ({} ms total)",
               std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
  }
  fmt::print("\n[  PASSED  ] {}.\n", Count(ran - failed.size(), "test"));
  if (failed.empty()) return EXIT_SUCCESS;
  fmt::print("[  FAILED  ] {}, listed below:\n", Count(failed.size(), "test"));
  for (const std::string& test : failed) fmt::print("[  FAILED  ] {}\n", test);
  fmt::print("\n{} FAILED {}\n", failed.size(), failed.size() == 1 ? "TEST" : "TESTS");
  return EXIT_FAILURE;
}

/// Whether the filter is a plain name, which selects one test at most.
bool IsOneName(const std::string& filter) {
  return filter.find_first_of("*?:-") == std::string::npos;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv, argv + argc);
  testing::InitGoogleMock(&argc, argv);
  if (std::getenv(aloneVariable)) {
    unsetenv(aloneVariable);  // What the test itself starts is not a test.
    return RunAloneHere();
  }

  const bool once = GTEST_FLAG_GET(repeat) == 1;
  if (GTEST_FLAG_GET(list_tests) || (IsOneName(GTEST_FLAG_GET(filter)) && once)) {
    return RUN_ALL_TESTS();
  }
  if (!GTEST_FLAG_GET(output).empty()) {
    fmt::print(stderr,
               "Note: for the report, every test runs in this one process, where one test may "
               "fail only because another ran before it.\n");
    return RUN_ALL_TESTS();
  }
  const Selection selection = ListSelected(arguments);
  if (selection.tests.empty() || (selection.tests.size() == 1 && once)) return RUN_ALL_TESTS();
  return RunEachAlone(arguments, selection);
}
