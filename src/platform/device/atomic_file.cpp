/*
 * Writes a file by way of a draft beside it: the draft is written, synced, closed and renamed over
 * the target, and then the folder is synced. A failure up to the rename removes the draft and
 * throws with the reason from errno. These steps go through one shared table of function pointers,
 * which can be replaced. A separate function renames a file to the first free name.
 */
#include "platform/device/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

FileCalls fileCalls{
    .open = [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    .write = ::write,
    .sync = ::fsync,
    .close = ::close,
    .rename = std::rename,
};

namespace {

[[noreturn]] void Fail(const char* step, const std::filesystem::path& path) {
  // Read before the message is built, since allocating its strings may change errno.
  const int reason = errno;
  throw std::system_error(reason, std::generic_category(),
                          std::string("cannot ") + step + " " + path.string());
}

class File {
 public:
  File(const std::filesystem::path& path, int flags)
      : path(path), descriptor(fileCalls.open(path.c_str(), flags | O_CLOEXEC, 0600)) {
    if (descriptor < 0) Fail("open", path);
  }
  File(const File&) = delete;
  ~File() {
    if (descriptor >= 0) ::close(descriptor);
  }

  void Write(std::string_view rest) {
    while (!rest.empty()) {
      // A write may take only part of the data: if 4 of 10 bytes are taken, the next round offers
      // the other 6.
      const ssize_t written = fileCalls.write(descriptor, rest.data(), rest.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) Fail("write", path);
      rest.remove_prefix(written);
    }
  }

  void SyncAndClose() {
    // EINVAL is a file system that has no way to sync this kind of file.
    if (fileCalls.sync(descriptor) != 0 && errno != EINVAL) Fail("sync", path);
    // The descriptor becomes -1 before the result is known, so the destructor does not close it
    // again when Fail throws.
    if (fileCalls.close(std::exchange(descriptor, -1)) != 0) Fail("close", path);
  }

 private:
  std::filesystem::path path;
  int descriptor;
};

}  // namespace

void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
  // In the same folder as the target, because a rename cannot cross file systems.
  const std::filesystem::path draft = path.string() + ".tmp";
  try {
    File file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
    file.Write(contents);
    file.SyncAndClose();
    if (fileCalls.rename(draft.c_str(), path.c_str()) != 0) Fail("replace", path);
  } catch (const std::system_error&) {
    ::unlink(draft.c_str());
    throw;
  }
  // The new name survives a power cut only once the folder is on the disk too.
  File(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).SyncAndClose();
}

std::filesystem::path MoveFileAside(const std::filesystem::path& path) {
  std::filesystem::path aside = path.string() + ".unreadable";
  // If NAME.unreadable is taken, NAME.unreadable-2 is tried next. With symlink_status a dangling
  // link counts as taken too.
  for (int copy = 2; exists(symlink_status(aside)); ++copy) {
    aside = path.string() + ".unreadable-" + std::to_string(copy);
  }
  if (fileCalls.rename(path.c_str(), aside.c_str()) != 0) Fail("move aside", path);
  return aside;
}
