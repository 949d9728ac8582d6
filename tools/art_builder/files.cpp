/*
 * Reads and writes whole files as raw bytes, each write going to a `.draft` beside the target that
 * is then renamed over it.
 */
#include "art_builder/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::string draft = path.string() + ".draft";
  std::ofstream file(draft, std::ios::binary);
  file << bytes;
  file.close();
  // Closing flushes, so this one check catches a failed open, write or flush before the target is
  // touched.
  if (!file) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(draft, path);
}

}  // namespace art
