#pragma once

#include <filesystem>
#include <string_view>

/// A new folder that is removed with everything in it.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path; }
  /// Writes a file, making the folders on the way.
  void Write(const std::filesystem::path& name, std::string_view text) const;

 private:
  std::filesystem::path path;
};
