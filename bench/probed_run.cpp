/*
 * Starts a program from the bin folder with the frame probe preloaded, waits for it to end and
 * turns the numbers it printed into a ProbedRun. The child's output goes to files in a temporary
 * folder, so it can be read at leisure after the wait with no pipe to fill up. Both processes read
 * the same steady clock, which is why the child's times can be counted from a start taken here.
 */
#include "bench/probed_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "platform/core/files.h"
#include "platform/device/temp_folder.h"

namespace {

/// A list as `exec` takes it.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
  // The extra element stays null and ends the list. The pointers lead into the strings themselves,
  // so those must outlive the call that uses them.
  std::vector<char*> pointers(texts.size() + 1);
  std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
  return pointers;
}

}  // namespace

double SecondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

ProbedRun RunProbed(std::vector<std::string> command, int frames) {
  const std::filesystem::path programs = ShareFolder().parent_path() / "bin";
  command[0] = programs / command[0];
  std::vector<std::string> environment{"LD_PRELOAD=" + (programs / FRAME_PROBE).string(),
                                       "PROBE_FRAMES=" + std::to_string(frames)};
  // The child inherits everything else, including the offscreen video driver that main chooses.
  for (char** variable = environ; *variable; ++variable) environment.emplace_back(*variable);

  const TempFolder folder;
  const auto output = folder.Path() / "output";
  const auto errors = folder.Path() / "errors";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_RDWR | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_RDWR | O_CREAT, 0600);
  pid_t child = 0;
  const double start = SecondsNow();
  const int error = posix_spawn(&child, command[0].c_str(), &actions, nullptr,
                                PointersTo(command).data(), PointersTo(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error code and does not leave it in errno.
  if (error != 0) throw std::system_error(error, std::generic_category(), command[0]);
  waitpid(child, nullptr, 0);

  ProbedRun run;
  std::ifstream numbers(output);
  // With two frames asked for, at most two numbers are read here and the third is the peak. If the
  // child ended early, a read fails, the peak cannot be read either, and its error output goes
  // into the exception.
  for (double end = 0; frames-- > 0 && numbers >> end;) run.frameEnds.push_back(end - start);
  if (numbers >> run.peakMebibytes) return run;
  throw std::runtime_error(command[0] + " failed: " + ReadFile(errors));
}
