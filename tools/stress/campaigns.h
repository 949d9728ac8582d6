#pragma once

#include <cstdint>

#include "process.h"

class TempFolder;

// A trial runs in a process of its own, on an empty folder. Its seed decides everything in it. It
// throws when the game is at fault, and otherwise tells what it came across.

inline constexpr int framesPerRandomPlay = 7200;
/// Lets the monkey loose on a random record, screen and set of services.
Tally RandomPlay(std::uint64_t seed, const TempFolder& folder);

inline constexpr int killsPerSuddenDeath = 4;
/// Kills a game that is busy saving and buying, again and again, and checks each next start.
Tally SuddenDeath(std::uint64_t seed, const TempFolder& folder);

/// Buys a product, and starts the game again from every state that its data folder passed through.
Tally InterruptedGrant(std::uint64_t seed, const TempFolder& folder);

inline constexpr int mutationsPerDamage = 10;
/// Damages one kind of file that the game reads, and plays.
Tally Damage(std::uint64_t seed, const TempFolder& folder);
