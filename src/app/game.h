#pragma once

#include <filesystem>

/// Puts the game together. The real program, playtest and the tests all start it this way.
namespace Game {

void RegisterComponents();

/// Opens the data folder, runs the start hooks and loads the first scene, on a started engine.
/// Throws, with a text fit for the player, when the game cannot run.
void Start(const std::filesystem::path& dataFolder);

}  // namespace Game
