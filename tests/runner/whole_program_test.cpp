// How a whole test program sums up its tests when it runs each in a process of its own: as Google
// Test does in one, whatever way a test ends. The program tried is runner_sample.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/device/temp_folder.h"

namespace {

using testing::Contains;
using testing::Not;

struct SampleRun {
  int exitCode = -1;
  std::vector<std::string> lines;  // Of the standard output.
};

/// Runs the sample with these arguments, as a developer would, outside any test.
SampleRun RunSample(std::vector<std::string> arguments) {
  // The child writes to a file rather than a pipe, so the parent can wait for its end first and
  // read afterwards, with no full pipe to block them both. The folder has to outlive the reading
  // below.
  const TempFolder folder;
  const std::filesystem::path output = folder.Path() / "output";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  // The sample is looked for beside this test's own executable, whatever the working directory is,
  // so both programs must be built into the same folder.
  std::string program =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "runner_sample";
  // These pointers lead into the strings themselves, so neither `program` nor `arguments` may
  // change until the spawn has returned. The list starts with the program's name and ends with a
  // null pointer, as argv must.
  std::vector<char*> words{program.data()};
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);
  // This test's own premature-exit file is no business of the sample's.
  std::vector<char*> environment;
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with("TEST_PREMATURE_EXIT_FILE=")) {
      environment.push_back(*variable);
    }
  }
  environment.push_back(nullptr);
  pid_t child = 0;
  // The error comes back as the return value and not in errno, which is why it is kept and thrown
  // as it is, after the actions have been destroyed on either path.
  const int error =
      posix_spawn(&child, program.c_str(), &actions, nullptr, words.data(), environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::system_error(error, std::generic_category(), program);

  int status = 0;
  waitpid(child, &status, 0);
  // A death by signal becomes 128 plus the signal's number, as in a shell: signal 11 gives 139,
  // which no test here takes for an ordinary failure with 1.
  SampleRun run{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status)};
  std::istringstream text(ReadFile(output));
  // Blank lines stay in as empty strings, and the expected summaries below list them too.
  for (std::string line; std::getline(text, line);) run.lines.push_back(line);
  return run;
}

/// From the line that counts the tests that ran, on.
std::vector<std::string> Summary(const SampleRun& run) {
  // The line that opens a run starts with the same bar but does not end in " ran.", so it is
  // passed over. With times printed the closing line would end in them instead, nothing would
  // match and the summary would be empty, hence --gtest_print_time=0 in every run here.
  const auto ran = std::ranges::find_if(run.lines, [](const std::string& line) {
    return line.starts_with("[==========] ") && line.ends_with(" ran.");
  });
  return {ran, run.lines.end()};
}

TEST(WholeProgram, SumsUpAsGoogleTestDoesInOneProcess) {
  // A report keeps every test in one process, where leaving early would end them all.
  const std::string filter = "--gtest_filter=Sample.Passes:Sample.Skips:Sample.DISABLED_IsOff";
  for (const std::string failing : {"", ":Sample.Fails"}) {
    SCOPED_TRACE(failing);
    const TempFolder folder;
    const std::string report = "--gtest_output=json:" + (folder.Path() / "report.json").string();
    const SampleRun alone = RunSample({filter + failing, "--gtest_print_time=0"});
    const SampleRun together = RunSample({filter + failing, "--gtest_print_time=0", report});
    // Only the summaries are compared, as the lines before them differ by design: the run without
    // a report also tells that each test has its own process.
    EXPECT_EQ(Summary(alone), Summary(together));
    EXPECT_THAT(Summary(alone), Contains("  YOU HAVE 1 DISABLED TEST"));
    EXPECT_EQ(alone.exitCode, together.exitCode);
    EXPECT_EQ(alone.exitCode, failing.empty() ? 0 : 1);
    // Each really ran alone.
    EXPECT_THAT(alone.lines, Contains(testing::HasSubstr("each in a process of its own")));
  }
}

// Leaving with exit code 0 looks like success to a parent process, so the runner has to notice by
// other means that the test never ended. Both cases run two tests of which one passes, so their
// summaries differ in the failed name alone. Neither mentions a disabled test: the first filter
// leaves it out and the second run does not hold it back.
TEST(WholeProgram, FailsATestThatLeavesEarlyAndRunsDisabledOnesOnlyWhenAsked) {
  const struct {
    std::vector<std::string> arguments;
    std::string failed;
    std::string said;  // A line of the output before the summary.
  } cases[] = {
      {{"--gtest_filter=Sample.Passes:Sample.LeavesEarly"},
       "Sample.LeavesEarly",
       "[  FAILED  ] Sample.LeavesEarly, which left before it ended, with exit code 0"},
      {{"--gtest_filter=Sample.Passes:Sample.DISABLED_IsOff", "--gtest_also_run_disabled_tests"},
       "Sample.DISABLED_IsOff",
       "a disabled test ran"},
  };
  for (const auto& [arguments, failed, said] : cases) {
    SCOPED_TRACE(arguments.front());
    std::vector<std::string> untimed = arguments;
    untimed.emplace_back("--gtest_print_time=0");
    const SampleRun run = RunSample(untimed);
    EXPECT_EQ(Summary(run), (std::vector<std::string>{
                                "[==========] 2 tests from 1 test suite ran.",
                                "[  PASSED  ] 1 test.",
                                "[  FAILED  ] 1 test, listed below:",
                                "[  FAILED  ] " + failed,
                                "",
                                " 1 FAILED TEST",
                            }));
    EXPECT_THAT(run.lines, Contains(said));
    EXPECT_EQ(run.exitCode, 1);
  }
}

// Without a filter the sample's five tests come to four that ran, one passed, one skipped and two
// failed, plus one disabled that is counted apart. The failed ones are listed in the order of
// their definition.
TEST(WholeProgram, CountsEveryWayOfEnding) {
  const SampleRun run = RunSample({"--gtest_print_time=0"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(Summary(run), (std::vector<std::string>{
                              "[==========] 4 tests from 1 test suite ran.",
                              "[  PASSED  ] 1 test.",
                              "[  SKIPPED ] 1 test, listed below:",
                              "[  SKIPPED ] Sample.Skips",
                              "[  FAILED  ] 2 tests, listed below:",
                              "[  FAILED  ] Sample.LeavesEarly",
                              "[  FAILED  ] Sample.Fails",
                              "",
                              " 2 FAILED TESTS",
                              "  YOU HAVE 1 DISABLED TEST",
                              "",
                          }));
  EXPECT_THAT(run.lines, Not(Contains(testing::HasSubstr("a disabled test ran"))));
}

}  // namespace
