#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The preference store: integers and strings by key, kept in `prefs.json`.
/// Changes reach the disk at `Flush`, which the engine also calls at pause and at quit.
namespace Preferences {

/// Reads the store in `folder`. One that cannot be read is moved aside, never overwritten.
void Open(const std::filesystem::path& folder);

bool HasKey(std::string_view key);

/// `fallback` when the key is absent or holds a string.
int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

/// `fallback` when the key is absent or holds an integer.
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);

/// Writes the changes, if any. A failure is logged and gives false; the next call tries again.
bool Flush();

}  // namespace Preferences
