/*
 * Spreads jobs over forked processes and collects their results through files in a temporary
 * folder, one file per job, named by its index. The parent forks, waits whenever all workers are
 * busy, and reads the files in order once the children have ended.
 */
#include "level_maker/campaign/workers.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "platform/core/files.h"
#include "platform/device/atomic_file.h"
#include "platform/device/temp_folder.h"

namespace LevelMaker {

std::vector<std::string> RunApart(int count, int workers,
                                  const std::function<std::string(int)>& job) {
  const TempFolder folder;
  const auto fileOf = [&](int index) { return folder.Path() / std::to_string(index); };
  int running = 0;
  for (int index = 0; index < count; ++index) {
    if (running == workers && wait(nullptr) > 0) --running;
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    ++running;
    if (child > 0) continue;
    try {
      // A child that dies midway leaves no file under this name, and the parent takes a missing
      // file as failure. The exit status tells nothing, being 0 even after an exception.
      WriteFileAtomically(fileOf(index), job(index));
    } catch (const std::exception& error) {
      fmt::print(stderr, "{}\n", error.what());
    }
    // The folder and the buffered output are the parent's.
    _exit(0);
  }
  while (running > 0 && wait(nullptr) > 0) --running;

  std::vector<std::string> results;
  for (int index = 0; index < count; ++index) {
    if (!std::filesystem::exists(fileOf(index))) throw std::runtime_error("a worker failed");
    results.push_back(ReadFile(fileOf(index)));
  }
  return results;
}

}  // namespace LevelMaker
