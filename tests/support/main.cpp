// The main of every test program.
//
// The game keeps what lives for the process in plain statics and has no reset code, so a test is
// sound only in a fresh process, as CTest runs it. When more than one test would run, the program
// therefore runs itself again for each, one after the other, and sums them up as Google Test does:
// how many passed, which were skipped and which failed, and how many are disabled. A disabled test
// runs only with --gtest_also_run_disabled_tests. A program that dies, or leaves before its test
// has ended (which Google Test's premature-exit file tells), fails that test by name. A listing, a
// single test, and a run that writes a report (--gtest_output) stay in this process.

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
// How that program ends when its test has failed, or was skipped, and Google Test has said so. Any
// other failure means that it died before it could.
constexpr int reportedFailure = 3;
constexpr int reportedSkip = 4;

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
  const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
  if (RUN_ALL_TESTS() == 0) return unit.skipped_test_count() > 0 ? reportedSkip : EXIT_SUCCESS;
  if (unit.test_to_run_count() == 0) {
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
  std::size_t disabled = 0;  // Selected, and not among `tests`.
};

/// As Google Test tells a disabled test, by its name or its suite's.
bool IsDisabled(const std::string& name) {
  return name.starts_with("DISABLED_") || name.find("/DISABLED_") != std::string::npos;
}

/// The tests that these arguments select, as Google Test lists them, and would run. None if it
/// would not list them, as when it is asked for help.
Selection ListSelected(std::vector<std::string> arguments) {
  const TempFolder folder;
  const std::filesystem::path list = folder.Path() / "tests.json";
  arguments.emplace_back("--gtest_list_tests");
  arguments.push_back("--gtest_output=json:" + list.string());
  Selection selection;
  if (!Succeeded(RunAgain(arguments, true)) || !exists(list)) return selection;
  const Json listed = Json::Parse(ReadFile(list));
  for (const Json& suite : listed.At("testsuites").AsArray()) {
    const std::string& suiteName = suite.At("name").AsString();
    const std::size_t before = selection.tests.size();
    for (const Json& test : suite.At("testsuite").AsArray()) {
      const std::string& name = test.At("name").AsString();
      if (!GTEST_FLAG_GET(also_run_disabled_tests) && (IsDisabled(suiteName) || IsDisabled(name))) {
        ++selection.disabled;
      } else {
        selection.tests.push_back(suiteName + "." + name);
      }
    }
    selection.suites += selection.tests.size() > before ? 1 : 0;
  }
  return selection;
}

enum class Outcome { passed, skipped, failed };

/// Runs one test in a program of its own, and tells how it ended. A program that dies or leaves
/// early cannot say so, so that is said here.
Outcome RunAlone(std::vector<std::string> arguments, const std::string& test) {
  arguments.push_back("--gtest_filter=" + test);
  arguments.emplace_back("--gtest_repeat=1");
  // Google Test makes this file as it starts the tests, and removes it once they have ended.
  const TempFolder folder;
  const std::filesystem::path running = folder.Path() / "running";
  setenv("TEST_PREMATURE_EXIT_FILE", running.c_str(), 1);
  const int status = RunAgain(arguments);
  if (WIFSIGNALED(status)) {
    fmt::print("[  FAILED  ] {}, killed by signal {} ({})\n", test, WTERMSIG(status),
               strsignal(WTERMSIG(status)));
    return Outcome::failed;
  }
  if (exists(running)) {
    fmt::print("[  FAILED  ] {}, which left before it ended, with exit code {}\n", test,
               WEXITSTATUS(status));
    return Outcome::failed;
  }
  if (Succeeded(status)) return Outcome::passed;
  if (WEXITSTATUS(status) == reportedSkip) return Outcome::skipped;
  if (WEXITSTATUS(status) != reportedFailure) {
    fmt::print("[  FAILED  ] {}, which ended with exit code {}\n", test, WEXITSTATUS(status));
  }
  return Outcome::failed;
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
  std::vector<std::string> skipped;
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
      const Outcome outcome = RunAlone(arguments, test);
      if (outcome == Outcome::skipped) skipped.push_back(test);
      if (outcome == Outcome::failed) failed.push_back(test);
    }
  }

  const auto took = std::chrono::steady_clock::now() - started;
  fmt::print("[==========] {} from {} ran.", Count(ran, "test"),
             Count(selection.suites, "test suite"));
  if (GTEST_FLAG_GET(print_time)) {
    fmt::print(" ({} ms total)",
               std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
  }
  fmt::print("\n[  PASSED  ] {}.\n", Count(ran - skipped.size() - failed.size(), "test"));
  for (const auto& [listed, label] :
       {std::pair{&skipped, "[  SKIPPED ]"}, {&failed, "[  FAILED  ]"}}) {
    if (listed->empty()) continue;
    fmt::print("{} {}, listed below:\n", label, Count(listed->size(), "test"));
    for (const std::string& test : *listed) fmt::print("{} {}\n", label, test);
  }
  if (!failed.empty()) {
    fmt::print("\n{:2} FAILED {}\n", failed.size(), failed.size() == 1 ? "TEST" : "TESTS");
  }
  if (selection.disabled > 0) {
    if (failed.empty()) fmt::print("\n");
    fmt::print("  YOU HAVE {} DISABLED {}\n\n", selection.disabled,
               selection.disabled == 1 ? "TEST" : "TESTS");
  }
  return failed.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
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
