#pragma once

#include <string>

class Player;

/// Sets the record's level and opens it, as if the player had come that far: the boosters reached
/// on the way count as introduced.
void JumpToLevel(Player& player, int level);

/// Runs until no ball is in play, or the level is over.
void WaitForBalls(Player& player);

/// The script that wins the scene of that name.
std::string SolutionOf(const std::string& sceneName);

/// Plays `script` in the present level, lets the last balls land, and tells whether that won it.
bool PlaysToWin(Player& player, const std::string& script);

/// Plays the present level's solution; throws unless it wins.
void Solve(Player& player);

/// Goes on as a player in a hurry would, claiming rewards and closing prompts and ads, until a
/// level can be played or the game is completed.
void GoOnToPlay(Player& player);
