#pragma once

#include <filesystem>
#include <string>

/// The folder share/ beside the program's own: content/, the atlas, the clips and the font.
const std::filesystem::path& ShareFolder();

/// A file's bytes. Throws `std::system_error` when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
