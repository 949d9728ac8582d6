#pragma once

class Player;

/// What must hold however the game is played. Each check throws a `PlayError` when it does not.
namespace Invariants {

/// At any moment: no coins, lives, stock or count are below 0.
void CheckBalances();

/// Left alone, the game comes to a rest in which the open-popup count matches what is open and no
/// reward is floating.
void CheckRest(Player& player);

/// Whether the player can drop a ball or is watching one, or has won the last level.
bool IsPlayable();

}  // namespace Invariants
