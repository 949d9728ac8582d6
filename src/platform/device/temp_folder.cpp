/*
 * Makes a uniquely named folder under the system's temporary directory, fills it on request and
 * deletes it on destruction.
 */
#include "platform/device/temp_folder.h"

#include <cstdlib>
#include <fstream>

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "quorvel-XXXXXX";
  // `mkdtemp` replaces the X's inside `pattern` itself, so the string holds the real name only
  // afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

void TempFolder::Write(const std::filesystem::path& name, std::string_view text) const {
  std::filesystem::create_directories((path / name).parent_path());
  std::ofstream(path / name, std::ios::binary) << text;
}
