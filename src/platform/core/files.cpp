/*
 * Finds the shared data folder from the running program's own path, and reads whole files into
 * memory block by block.
 */
#include "platform/core/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

const std::filesystem::path& ShareFolder() {
  // For a program at /opt/game/bin/run this is /opt/game/share. It is worked out once, at the
  // first call.
  static const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
  return folder;
}

std::string ReadFile(const std::filesystem::path& path) {
  const auto close = [](std::FILE* file) { std::fclose(file); };
  const std::unique_ptr<std::FILE, decltype(close)> file(std::fopen(path.c_str(), "rbe"));
  std::string bytes;
  if (file) {
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) {
      bytes.append(block, count);
    }
  }
  // fread returns 0 both at the end of the file and on an error; ferror tells them apart.
  if (!file || std::ferror(file.get())) {
    throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
  }
  return bytes;
}
