#include "platform/device/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/core/log.h"

namespace {

namespace fs = std::filesystem;

fs::path openFolder;
int lock = -1;

/// The variable's value if it is an absolute path, as the desktop's conventions demand.
fs::path FolderFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? value : "";
}

}  // namespace

fs::path DataFolder::Default() {
  const fs::path dataHome = FolderFromEnvironment("XDG_DATA_HOME");
  return (dataHome.empty() ? FolderFromEnvironment("HOME") / ".local/share" : dataHome) / "quorvel";
}

void DataFolder::Open(const fs::path& folder) {
  openFolder = fs::absolute(folder);
  std::error_code error;
  fs::create_directories(openFolder, error);

  // Locking the folder itself works where it is read-only, and leaves nothing behind after a crash.
  if (lock >= 0) close(lock);
  lock = open(openFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lock < 0) {
    Log::Error(fmt::format("Progress cannot be saved in {}: {}", openFolder.string(),
                           error ? error.message() : std::strerror(errno)));
  } else if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("another copy of the game is already running on " +
                             openFolder.string());
  }
}

const fs::path& DataFolder::Path() { return openFolder; }
