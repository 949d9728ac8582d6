#pragma once

#include <filesystem>

/// The folder that holds everything the game keeps between runs.
namespace DataFolder {

/// The game's folder in the user's data directory.
std::filesystem::path Default();

/// Makes the folder if need be and locks it for the life of the process. Throws
/// `std::runtime_error` when another copy of the game holds it. A folder that cannot be made is
/// only logged: the game plays on without saving.
void Open(const std::filesystem::path& folder);

/// The folder given to `Open`.
const std::filesystem::path& Path();

}  // namespace DataFolder
