#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The preference store: integers and strings by key, kept in `prefs.json`.
/// Changes reach the disk at `Flush`, which the engine also calls at pause and at quit.
class Preferences {
 public:
  /// Reads the store in `folder`. One that cannot be read is moved aside, never overwritten.
  static void Open(const std::filesystem::path& folder);

  static bool HasKey(std::string_view key);

  /// `fallback` when the key is absent or holds a string.
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);

  /// `fallback` when the key is absent or holds an integer.
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetString(std::string_view key, std::string_view value);

  static void DeleteKey(std::string_view key);

  /// Writes the changes, if any. A failure is logged and gives false; the next call tries again.
  static bool Flush();
};
