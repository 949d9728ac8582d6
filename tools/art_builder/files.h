#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace art {

/// The whole of a file. Throws if it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces a file in one step, so that a running game never reads half of it. Throws on failure.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace art
