#pragma once

#include <filesystem>

/// Puts the game together. The real program, playtest and the tests all start it this way.
namespace Game {

void RegisterComponents();

/// Throws, with a text fit for the player, when another copy of the game is using the folder.
void OpenDataFolder(const std::filesystem::path& folder);

/// Runs the start hooks and loads the first scene, on a started engine and an open data folder.
void Start();

}  // namespace Game
